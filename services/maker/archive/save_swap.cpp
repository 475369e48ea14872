#include "services/maker/archive/save_swap.h"

#include <ranges>

#include "core/io/file_util.h"
#include "engine/base/log.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::directory_entry> Entries(const fs::path& folder) {
    if (!fs::is_directory(folder)) return {};
    return {fs::directory_iterator(folder), {}};
}

void Move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) return;
    if (error != std::errc::cross_device_link) throw fs::filesystem_error("cannot move", from, to, error);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::remove_all(from);
}

}  // namespace

SaveSwap::SaveSwap(const Path& workFolder) {
    fs::create_directories(workFolder);
    // A folder left by a swap that was cut short may hold the only copy of a save.
    for (int number = 0; m_Folder.empty() || !fs::create_directory(m_Folder); ++number) {
        m_Folder = workFolder / ("replaced" + std::to_string(number));
    }
}

SaveSwap::~SaveSwap() {
    bool isAllBack = true;
    for (const Change& change : m_Changes | std::views::reverse) {
        try {
            fs::remove_all(change.path);
            if (!change.setAside.empty()) Move(change.setAside, change.path);
        } catch (const fs::filesystem_error& error) {
            Engine::LogError("Cannot undo a restore: {}", error.what());
            isAllBack = false;
        }
    }
    if (isAllBack) DiscardFolder(m_Folder);
}

void SaveSwap::Commit() {
    std::vector<Path> replaced;
    for (const Change& change : m_Changes) replaced.push_back(change.path);
    m_Writes.Replaced(replaced);
    m_Changes.clear();
}

void SaveSwap::Empty(const Path& folder) {
    for (const fs::directory_entry& entry : Entries(folder)) SetAside(entry);
}

void SaveSwap::RemoveFilesOf(const Path& folder) {
    for (const fs::directory_entry& entry : Entries(folder)) {
        if (!entry.is_directory()) SetAside(entry);
    }
}

void SaveSwap::CopyInto(const Path& source, const Path& target) {
    MakeFolder(target);
    for (const fs::directory_entry& entry : Entries(source)) {
        const Path path = target / entry.path().filename();
        if (entry.is_directory()) {
            CopyInto(entry, path);
            continue;
        }
        if (fs::is_directory(path))
            throw fs::filesystem_error("cannot replace", path, make_error_code(std::errc::is_a_directory));
        if (fs::exists(path)) {
            SetAside(path);
        } else {
            m_Changes.push_back({path, {}});
        }
        Velmora::Core::FileUtil::CopyFile(entry.path(), path, true);
    }
}

void SaveSwap::SetAside(const Path& path) {
    const Path place = m_Folder / fmt::format("{}-{}", m_Changes.size(), path.filename().string());
    Move(path, place);
    m_Changes.push_back({path, place});
}

void SaveSwap::MakeFolder(const Path& folder) {
    if (fs::create_directories(folder)) m_Changes.push_back({folder, {}});
}

void DiscardFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void MakeEmptyFolder(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
}
