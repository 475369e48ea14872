#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// Absolute paths with no closing slash.
struct Folders {
    std::string data;    ///< the shipped archives; read only
    std::string saves;   ///< the player's persistent data
    std::string config;  ///< files the player may edit
    std::string cache;   ///< may be emptied at any time
};

/// Everything the game takes from the machine it runs on. The desktop gives one, tests another.
class Host {
public:
    virtual ~Host() = default;

    virtual const Folders& GetFolders() const = 0;
    /// The wall clock. Safe on any thread.
    virtual std::int64_t UnixMillis() const = 0;
    /// Seconds east of UTC that the local zone has at the given moment. Safe on any thread.
    virtual int UtcOffset(std::int64_t unixSeconds) const = 0;
    /// As in "en_GB", "zh_TW" or "ja".
    virtual std::string SystemLanguage() const = 0;
    virtual std::uint64_t RandomSeed() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    /// False on a virtual clock, where work that would run in the background must finish on a fixed frame.
    virtual bool IsRealTime() const = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(std::string_view text) = 0;
    /// Turns the keyboard and its input method on or off.
    virtual void SetTextEntry(bool on) = 0;
    virtual void OpenLink(std::string_view url) = 0;
    /// A message in a window of the system's own.
    virtual void ShowAlert(std::string_view title, std::string_view message) = 0;
    virtual void Vibrate() {}
    /// Ends the program after this frame.
    virtual void Quit() = 0;

    /// Called as each frame of logic begins.
    virtual void BeginFrame() {}
    /// Ends a wait of the main loop for events, as work has been posted to the main thread. Safe on any thread.
    virtual void Wake() {}
};

/// The host of the running engine.
Host& GetHost();

}  // namespace Engine
