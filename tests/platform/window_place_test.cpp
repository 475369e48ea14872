/*
 * Saves a window's size and full-screen flag to a temporary folder and loads them back, then puts
 * damaged, overlong and special files in the same place. Each of these has to load as size 0, just
 * as a file that does not exist does.
 */
#include "platform/desktop/window_place.h"

#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace Desktop {
namespace {

TEST(WindowPlace, KeepsSizeAndFullScreenAndIgnoresWhatIsNotItsOwn) {
    std::string folder = (std::filesystem::temp_directory_path() / "window_place_XXXXXX").string();
    ASSERT_TRUE(mkdtemp(folder.data()));
    const std::filesystem::path file = std::filesystem::path(folder) / "deeper" / "window.txt";
    EXPECT_EQ(WindowPlace::Load(file).size, Engine::Int2(0));

    // The folder "deeper" does not exist yet, so Save has to make it.
    WindowPlace{.size = {1600, 900}, .isFullScreen = true}.Save(file);
    const WindowPlace loaded = WindowPlace::Load(file);
    EXPECT_EQ(loaded.size, Engine::Int2(1600, 900));
    EXPECT_TRUE(loaded.isFullScreen);

    for (const char* damaged : {"", "1600", "1600 900 7\n", "-5 900 0\n", "99999 900 0\n", "abc"}) {
        std::ofstream(file) << damaged;
        EXPECT_EQ(WindowPlace::Load(file).size, Engine::Int2(0)) << damaged;
    }
    std::ofstream(file) << std::string(1000, '1');
    EXPECT_EQ(WindowPlace::Load(file).size, Engine::Int2(0));

    // A pipe in its place is refused at once rather than waited on.
    std::filesystem::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(WindowPlace::Load(file).size, Engine::Int2(0));
    std::filesystem::remove(file);
    // /dev/zero has no end, so a load that read until the end would never return.
    std::filesystem::create_symlink("/dev/zero", file);
    EXPECT_EQ(WindowPlace::Load(file).size, Engine::Int2(0));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Desktop
