// The game as players get it starts in good time whatever lies in its folders, and when it had to set part of the
// saved game aside it says so on screen. Each start leaves a screenshot of what the player sees in damaged-starts/.

#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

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
};

std::function<void(const std::string&)> Bytes(std::string text) {
    return [text](const std::string& path) { ASSERT_FALSE(Engine::ReplaceFile(path, text)); };
}
void LinkToZeros(const std::string& path) {
    fs::create_symlink("/dev/zero", path);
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
    {"settings-file-nested-deeply", "config/settings.json", Bytes(Nested(100'000)), false},
};

/// The time that the game may take to show its first window, and the moment the screenshot is taken within it.
constexpr auto kStartUpLimit = 90s;
constexpr int kScreenshotSecond = 12;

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
        {.environment = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "DISPLAY=",
                         "XDG_DATA_HOME=" + (root / "data").string(), "XDG_CONFIG_HOME=" + (root / "config").string(),
                         fmt::format("HOLLOWMERE_SCREENSHOT={}:{}", kScreenshotSecond, shot.string())},
         .output = (root / "output").string()});
    EXPECT_EQ(game.EndsWithin(kStartUpLimit), 0) << "the game did not start and quit in time:\n" << Output();
    const std::string output = Output();

    EXPECT_TRUE(fs::exists(shot)) << output;
    if (damage.isToldOf) {
        EXPECT_THAT(output, testing::HasSubstr("was set aside as"));
        EXPECT_THAT(output, testing::HasSubstr("The player is told: Part of the saved game could not be read"));
        EXPECT_TRUE(fs::exists(fs::symlink_status(PathOf(std::string(damage.file) + ".damaged"))));
    } else {
        EXPECT_THAT(output, testing::HasSubstr("settings.json"));
    }
    std::cout << "What the player saw: " << shot.string() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedStart, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                             std::string name = info.param.name;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
