/*
 * Answers the engine's questions about the machine from the environment, the C library and SDL.
 * The folders and the number of the wake event are settled once in the constructor, while the
 * clock, language and clipboard are asked anew at each call. Wake puts its event in SDL's queue,
 * which ends the application loop's wait for events.
 */
#include "platform/desktop/desktop_host.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace Desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "hollowmere";
constexpr std::string_view kLinkSchemes[] = {"http://", "https://", "mailto:"};

std::string Environment(const char* name) {
    // An unset variable and an empty one look alike to the callers, and neither makes an absolute
    // path.
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path HomeFolder() {
    if (const fs::path home = Environment("HOME"); home.is_absolute()) return home;
    // Without a usable HOME, the account's own entry decides, and failing that the current folder.
    const passwd* user = getpwuid(getuid());
    return user ? fs::path(user->pw_dir) : fs::current_path();
}

/// The XDG rules say to ignore a relative path.
std::string UserFolder(const char* variable, std::string_view belowHome) {
    // With HOME=/home/player and XDG_DATA_HOME unset, the saves go to
    // /home/player/.local/share/hollowmere; with XDG_DATA_HOME=/srv they go to /srv/hollowmere.
    const fs::path chosen = Environment(variable);
    return (chosen.is_absolute() ? chosen : HomeFolder() / belowHome) / kFolderName;
}

}  // namespace

// The data is looked for beside the executable itself, so the folder the game is started from does
// not matter.
DesktopHost::DesktopHost(SDL_Window* window)
    : m_Window(window),
      m_Folders{.data = fs::read_symlink("/proc/self/exe").parent_path() / "data",
                .saves = UserFolder("XDG_DATA_HOME", ".local/share"),
                .config = UserFolder("XDG_CONFIG_HOME", ".config"),
                .cache = UserFolder("XDG_CACHE_HOME", ".cache")},
      m_WakeEvent(SDL_RegisterEvents(1)) {
    // localtime_r, unlike localtime, need not read the time zone by itself, so it is read here for
    // UtcOffset.
    tzset();
}

void DesktopHost::Wake() {
    // SDL gives this number when it has no event types left; the loop then wakes only by its own
    // timeouts and other events.
    if (m_WakeEvent == static_cast<std::uint32_t>(-1)) return;
    SDL_Event event{};
    event.type = m_WakeEvent;
    SDL_PushEvent(&event);
}

std::int64_t DesktopHost::UnixMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int DesktopHost::UtcOffset(std::int64_t unixSeconds) const {
    const std::time_t moment = unixSeconds;
    std::tm local{};
    // The offset is the one in force at that moment, summer time included, in seconds east of UTC:
    // 3600 for UTC+1.
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::string DesktopHost::SystemLanguage() const {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Environment(variable);
        // Cuts "pt_BR.UTF-8" to "pt_BR", and a list such as "de_AT:de" to its first entry.
        const std::string language = locale.substr(0, locale.find_first_of(":.@"));
        // "C" and "POSIX" name no language, so they end the search with English even if a later
        // variable names one.
        if (language == "C" || language == "POSIX") break;
        if (!language.empty()) return language;
    }
    return "en";
}

std::uint64_t DesktopHost::RandomSeed() const {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

std::string DesktopHost::Clipboard() const {
    // SDL leaves the freeing of this text to the caller, and it must go through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopHost::SetClipboard(std::string_view text) {
    SDL_SetClipboardText(std::string(text).c_str());
}

void DesktopHost::SetTextEntry(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DesktopHost::OpenLink(std::string_view url) {
    // Only the comparison uses the lowered copy, so "MAILTO:" passes too; the link is opened as
    // given, since the case of a path can matter.
    const std::string lowered = Engine::ToLower(url);
    if (std::ranges::none_of(kLinkSchemes, [&](std::string_view scheme) { return lowered.starts_with(scheme); })) {
        Engine::LogWarning("Not a web or mail address, so not opened: {}", url);
    } else if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Engine::LogWarning("The link {} could not be opened: {}", url, SDL_GetError());
    }
}

void DesktopHost::ShowAlert(std::string_view title, std::string_view message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, std::string(title).c_str(), std::string(message).c_str(),
                                 m_Window) != 0) {
        Engine::LogWarning("{}: {}", title, message);
    }
}

}  // namespace Desktop
