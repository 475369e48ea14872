// Whatever lies where the game looks for a file, reading it ends soon, takes little memory and leaves the game running.

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <mutex>

#include "core/config/settings.h"
#include "core/io/file_util.h"
#include "core/io/json_util.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/prefs.h"
#include "engine/scene/scene_data.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using namespace Velmora::Core;

/// The folders synced by every `fsync` of this program since the last look, in order; files count as "file".
struct Syncs {
    // Guards the list, since fsync may be called from any thread.
    std::mutex lock;
    std::vector<std::string> seen;
};

Syncs& GetSyncs() {
    // Created on first use, so it is ready even if something syncs before the program's other
    // globals are set up.
    static Syncs syncs;
    return syncs;
}

}  // namespace

/// Stands in for the C library's, so that the tests see what is synced.
extern "C" int fsync(int fd) {
    using Call = int (*)(int);
    // RTLD_NEXT looks past this program's own definition to the library's; calling fsync by name
    // would end in endless recursion.
    static const auto real = reinterpret_cast<Call>(dlsym(RTLD_NEXT, "fsync"));
    struct stat status {};
    if (fstat(fd, &status) == 0) {
        std::error_code error;
        // The descriptor carries no name, but its link under /proc/self/fd leads to the path.
        const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
        const std::lock_guard guard(GetSyncs().lock);
        GetSyncs().seen.push_back(S_ISDIR(status.st_mode) ? path.string() : "file");
    }
    // The real call is made even when nothing could be noted, so callers get the true result.
    return real(fd);
}

namespace {

/// Objects within objects, as the settings are.
std::string Nested(int depth) {
    // Nested(2) gives {"deep":{"deep":1}}.
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"deep":)";
    return text + "1" + std::string(depth, '}');
}

struct OutsideFiles : testing::Test, Testing::Harness {
    void SetUp() override {
        alarm(60);  // what waits on a FIFO or reads a device for ever fails here instead of at the suite's limit
    }
    // Cancels the alarm, which would otherwise go off during a later test.
    void TearDown() override { alarm(0); }

    std::string PathOf(const std::string& name) const { return host.folders.saves + "/" + name; }
};

TEST_F(OutsideFiles, OnlyRegularFilesWithinTheirLimitAreRead) {
    // One byte beyond the limit, the smallest size that must be refused.
    constexpr std::size_t kLarge = Engine::FileLimit::kSave + 1;
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        std::error_code expected;
    };
    const Case cases[] = {
        {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
         Engine::FileRefusal::NotRegular},
        {"a FIFO", [](const std::string& path) { mkfifo(path.c_str(), 0600); }, Engine::FileRefusal::NotRegular},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }, Engine::FileRefusal::NotRegular},
        {"a socket",
         [](const std::string& path) {
             sockaddr_un address{.sun_family = AF_UNIX};
             // copy adds no terminating zero; stopping one byte short keeps the last one from the
             // zeroed structure.
             path.copy(address.sun_path, sizeof address.sun_path - 1);
             const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
             bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
             // Closing the descriptor leaves the socket's entry in the folder, which is what the
             // reader then meets.
             close(socket);
         },
         Engine::FileRefusal::NotRegular},
        {"a save larger than a save can be",
         [](const std::string& path) {
             ASSERT_TRUE(FileUtil::WriteFileByPath(path, "x"));
             // Growing the file by its size alone writes no data, so it costs next to no disk
             // space.
             fs::resize_file(path, kLarge);
         },
         Engine::FileRefusal::TooLarge},
    };
    fs::create_directories(host.folders.saves);
    for (int i = 0; const Case& c : cases) {
        const std::string path = PathOf(std::to_string(i++));  // short, for the socket's sake
        c.make(path);
        std::error_code error;
        EXPECT_EQ(Engine::ReadWholeFile(path, &error, Engine::FileLimit::kSave), std::nullopt) << c.what;
        EXPECT_EQ(error, c.expected) << c.what;

        // Emptied in each round, so that the message found below belongs to this case.
        ClearLog();
        EXPECT_EQ(FileUtil::ReadFileByPath(path), "") << c.what;
        EXPECT_TRUE(HasLogged(error.message())) << c.what;
    }
    // Name 4 is the fifth case, the large file. Without a limit argument it is read whole, so the
    // refusal above was due to the save limit.
    EXPECT_EQ(Engine::ReadWholeFile(PathOf("4"))->size(), kLarge) << "a file of a larger kind may be larger";
}

TEST_F(OutsideFiles, NoNestingOverflowsTheStack) {
    constexpr int kDeep = 100'000;
    EXPECT_TRUE(Engine::IsNestedWithin(Nested(Engine::kMostJsonNesting)));
    // Brackets within a string do not count as nesting, and the escaped quote must not end that
    // string early.
    EXPECT_TRUE(Engine::IsNestedWithin(R"({"text":")" + std::string(kDeep, '[') + R"(\""})"));
    // Exactly the limit passes and one level more fails; both sides are tested to pin the
    // boundary.
    EXPECT_FALSE(Engine::IsNestedWithin(Nested(Engine::kMostJsonNesting + 1)));
    EXPECT_FALSE(JsonUtil::Parse(Nested(kDeep)));
    EXPECT_TRUE(JsonUtil::Parse(Nested(Engine::kMostJsonNesting)));
    EXPECT_EQ(Engine::ParseScene("deep", Nested(kDeep)), nullptr) << "a scene is planned by recursion";

    // Both files are read at start, so they are put in place before the restart.
    FileUtil::WriteFileByPath(host.folders.config + "/settings.json", Nested(kDeep));
    FileUtil::WriteFileByPath(PathOf("prefs.json"), Nested(kDeep));
    Restart();
    EXPECT_EQ(Settings::Int("time.ntp.port"), 123);
    EXPECT_TRUE(HasLogged("settings.json"));
    EXPECT_EQ(Engine::Prefs::GetInt("deep", 4), 4);
    // The unreadable preferences are kept under another name, and the game goes on with defaults.
    EXPECT_TRUE(fs::exists(PathOf("prefs.json.damaged")));
}

TEST_F(OutsideFiles, AReplacedFileIsSyncedAndThenItsFolder) {
    const std::string path = PathOf("deeper/save");
    // ReplaceFile returns an error, so false means success.
    ASSERT_FALSE(Engine::ReplaceFile(path, "old"));
    // The first write also had to create the folder; forgetting its syncs leaves those of a plain
    // replacement.
    GetSyncs().seen.clear();
    ASSERT_FALSE(Engine::ReplaceFile(path, "new"));
    // The order matters: were the folder synced first, a power cut could leave the new name
    // pointing at contents not yet on disk. The path is made canonical because the link under
    // /proc gives the resolved one.
    EXPECT_THAT(GetSyncs().seen, testing::ElementsAre("file", fs::canonical(PathOf("deeper")).string()));
    EXPECT_EQ(Engine::ReadWholeFile(path), "new");
}

}  // namespace
