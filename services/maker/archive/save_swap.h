#pragma once

#include <filesystem>
#include <vector>

#include "engine/base/save_writes.h"

/// Replaces the player's files all or not at all. What is replaced is only set aside, and unless `Commit` is reached
/// the destructor puts it back. The operations throw `std::filesystem::filesystem_error`.
///
/// The saves written behind the frame are held meanwhile: none lands in the middle of a swap, and none that waited
/// for a file that the swap replaced is written after it.
class SaveSwap {
public:
    using Path = std::filesystem::path;

    /// Sets things aside in a new folder below `workFolder`.
    explicit SaveSwap(const Path& workFolder);
    ~SaveSwap();
    SaveSwap(const SaveSwap&) = delete;
    SaveSwap& operator=(const SaveSwap&) = delete;

    /// These two keep the folder itself, and do nothing when it is missing.
    void Empty(const Path& folder);
    void RemoveFilesOf(const Path& folder);

    /// Copies a folder's contents, at any depth, over those of another.
    void CopyInto(const Path& source, const Path& target);

    void Commit();

private:
    struct Change {
        Path path;
        Path setAside;  ///< empty for something that was made
    };

    void SetAside(const Path& path);
    void MakeFolder(const Path& folder);

    Engine::SaveWrites::Hold m_Writes;  ///< first, so that it is taken before anything is moved and ends after the undo
    Path m_Folder;
    std::vector<Change> m_Changes;
};

/// Deletes a staging folder with its root. One that cannot be deleted is left.
void DiscardFolder(const std::filesystem::path& folder);

/// Makes a staging folder that holds nothing of an earlier use. Throws `std::filesystem::filesystem_error`.
void MakeEmptyFolder(const std::filesystem::path& folder);
