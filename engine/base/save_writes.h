#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

/// The save folder's files that their writer puts on the disk behind the frame. Whoever reads, copies, replaces or
/// deletes those files by other means holds the writes first, or it may read a text that is not the newest, or have a
/// write land over what it put there. With no writer in place the holds do nothing.
namespace Engine::SaveWrites {

/// What the writer does for a hold. Each is called on the main thread.
struct Writer {
    /// Writes everything handed over (what the disk refuses stays unwritten), and then begins no write until `resume`.
    std::function<void()> hold;
    std::function<void()> resume;
    /// Called while held: drops the unwritten texts of these files, and of the files below these folders.
    std::function<void(const std::vector<std::filesystem::path>& paths)> forget;
};

/// Puts the writer in place, or none, and gives the one that was.
std::shared_ptr<const Writer> SetWriter(std::shared_ptr<const Writer> writer);

/// While it lasts, everything handed over before it is on the disk, and nothing is written.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    /// These files or folders were replaced or removed meanwhile: what waited to be written to them never is.
    void Replaced(const std::vector<std::filesystem::path>& paths) const;

private:
    std::weak_ptr<const Writer> m_Writer;
};

/// Returns once everything handed over is on the disk, or refused by it.
void Settle();

}  // namespace Engine::SaveWrites
