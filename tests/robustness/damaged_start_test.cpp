// The game as players get it starts in good time whatever lies in its folders, and when it had to set part of the
// saved game aside it says so on screen. Each start leaves a screenshot of what the player sees in damaged-starts/.

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "engine/base/files.h"
#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// What one start found in the save or configuration folder.
struct Damage {
    const char* name;
    const char* file;  ///< below the save folder, or "config/..." below the configuration folder
    std::function<void(const std::string& path)> make;
    bool isToldOf;  ///< part of the saved game is set aside; the player's own settings file is only skipped
    const char* told = "Part of the saved game could not be read";
};

std::function<void(const std::string&)> Bytes(std::string text) {
    return [text](const std::string& path) { ASSERT_FALSE(Engine::ReplaceFile(path, text)); };
}
void LinkToZeros(const std::string& path) {
    fs::create_symlink("/dev/zero", path);
}
/// The save folder itself is a file, so that nothing can be written there, as on a locked or full disk.
void NoFolder(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    fs::remove_all(folder);
    ASSERT_FALSE(Engine::ReplaceFile(folder.string(), "not a folder"));
}
void Fifo(const std::string& path) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
}

/// Objects within objects, as the settings are.
std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"a":)";
    return text + "1" + std::string(depth, '}');
}

const Damage kDamages[] = {
    {"settings-save-linked-to-zeros", "Hollowmere_Setting", LinkToZeros, true},
    {"settings-file-linked-to-zeros", "config/settings.json", LinkToZeros, false},
    {"chapter-save-fifo", "Hollowmere_Mission0", Fifo, true},
    {"save-without-data", "Hollowmere_Setting", Bytes(R"({"a":1})"), true},
    {"empty-settings-save", "Hollowmere_Setting", Bytes(""), true},
    {"day-out-of-range", "Hollowmere_Setting",
     Bytes(R"({"data":{"SaveInstallTime":{"Value":"1"},"CurrentDay":{"Value":"2147483647"}}})"), true},
    {"day-and-chapter-below-and-past-their-range", "Hollowmere_Setting",
     Bytes(R"({"data":{"SaveInstallTime":{"Value":"1"},"CurrentDay":{"Value":"-5"},"NowChapter":{"Value":"9"}}})"),
     true},
    {"settings-file-nested-deeply", "config/settings.json", Bytes(Nested(100'000)), false},
    {"save-folder-cannot-be-written", "Hollowmere_Setting", NoFolder, true, "The game cannot be saved"},
};

/// The time that the game may take to read what it found and show its first window.
constexpr auto kStartUpLimit = 90s;
/// The notice is shown as the title fades in from black, and stays for ten seconds.
constexpr auto kFadeInTime = 4s;
/// Where nothing is told, the title is given this long to come up before the screenshot, and the game as long again
/// to quit when asked: one that hangs or has crashed over what it read does not.
constexpr auto kTitleTime = 15s;

struct DamagedStart : testing::TestWithParam<Damage> {
    DamagedStart() {
        std::string pattern = (fs::temp_directory_path() / "hollowmere-start-XXXXXX").string();
        root = mkdtemp(pattern.data());
        fs::create_directories(root / "data/hollowmere");
        fs::create_directories(root / "config/hollowmere");
        fs::create_directories("damaged-starts");
    }
    ~DamagedStart() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    fs::path PathOf(std::string_view file) const {
        return file.starts_with("config/") ? root / "config/hollowmere" / file.substr(7)
                                           : root / "data/hollowmere" / file;
    }
    /// Whether `part` shows in the game's output before `limit` has passed.
    bool AwaitOutput(std::string_view part, std::chrono::milliseconds limit) const {
        const auto due = std::chrono::steady_clock::now() + limit;
        while (Output().find(part) == std::string::npos) {
            if (std::chrono::steady_clock::now() > due) return false;
            std::this_thread::sleep_for(100ms);
        }
        return true;
    }
    std::string Output() const {
        std::ifstream file(root / "output");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    fs::path root;
};

TEST_P(DamagedStart, TheGameStartsAndTellsThePlayer) {
    const Damage& damage = GetParam();
    damage.make(PathOf(damage.file));
    const fs::path shot = fs::absolute(fs::path("damaged-starts") / (std::string(damage.name) + ".png"));
    fs::remove(shot);

    Testing::ChildProcess game(
        {"./hollowmere"},
        {.environment = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                         "DISPLAY=", "XDG_DATA_HOME=" + (root / "data").string(),
                         "XDG_CONFIG_HOME=" + (root / "config").string(), "HOLLOWMERE_SCREENSHOT=" + shot.string()},
         .output = (root / "output").string()});
    if (damage.isToldOf) {
        EXPECT_TRUE(AwaitOutput(fmt::format("The player is told: {}", damage.told), kStartUpLimit)) << Output();
        if (damage.told == Damage{}.told) {
            EXPECT_THAT(Output(), testing::HasSubstr("was set aside as"));
            EXPECT_TRUE(fs::exists(fs::symlink_status(PathOf(std::string(damage.file) + ".damaged"))));
        }
        std::this_thread::sleep_for(kFadeInTime);
    } else {
        // The file is only skipped, with a warning that the console does not show.
        std::this_thread::sleep_for(kTitleTime);
    }
    game.Signal(SIGUSR1);
    EXPECT_EQ(game.EndsWithin(kTitleTime), 0) << Output();
    EXPECT_TRUE(fs::exists(shot)) << Output();
    std::cout << "What the player saw: " << shot.string() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedStart, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                             std::string name = info.param.name;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
