/*
 * Gives a test its own temporary folders and a clock that moves with counted frames instead of
 * real time.
 */
#include "tests/support/test_host.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/time/time.h"

namespace Testing {

namespace fs = std::filesystem;

TestHost::TestHost() : m_TemporaryFolder(fs::temp_directory_path() / "hollowmere-XXXXXX") {
    // `mkdtemp` writes the real name over the X's in place, so the paths below must be built after
    // it.
    if (!mkdtemp(m_TemporaryFolder.data())) throw std::runtime_error("cannot make " + m_TemporaryFolder);
    folders = {.data = fs::read_symlink("/proc/self/exe").parent_path() / "data",
               .saves = m_TemporaryFolder + "/saves",
               .config = m_TemporaryFolder + "/config",
               .cache = m_TemporaryFolder + "/cache"};
    for (const std::string& folder : {folders.saves, folders.config, folders.cache}) fs::create_directory(folder);
}

TestHost::~TestHost() {
    std::error_code ignored;
    fs::remove_all(m_TemporaryFolder, ignored);
}

std::int64_t TestHost::UnixMillis() const {
    // Dividing the whole frame count, not adding up rounded frames, keeps rounding from piling up.
    return m_StartSeconds * 1000 + m_Frames * 1000 / Engine::Time::kFramesPerSecond;
}

void TestHost::SetUnixTime(std::int64_t seconds) {
    m_StartSeconds = seconds;
    // Without this, frames already run would put the clock ahead of `seconds`.
    m_Frames = 0;
}

std::string SourceFolder() {
    return fs::canonical(fs::read_symlink("/proc/self/exe").parent_path() / "source");
}

}  // namespace Testing
