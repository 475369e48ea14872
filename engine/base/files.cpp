/*
 * Reads, replaces and sets aside whole files, reporting failures as error codes instead of
 * throwing its own exceptions. System failures carry `errno`, and refusals made here carry a
 * category of their own. `ReadWholeFile` checks the kind and size of a file before and while it
 * reads. `ReplaceFile` writes a temporary file beside the target, syncs it, renames it over the
 * target and syncs the folder, in that order.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/base/descriptor.h"

namespace Engine {
namespace {

// Must be called right after the failure, before another call can overwrite `errno`.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        // One write may take only part of the bytes, so the rest goes round again, as does a write
        // that a signal interrupted.
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

class RefusalCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int value) const override {
        switch (static_cast<FileRefusal>(value)) {
            case FileRefusal::NotRegular: return "not a regular file";
            case FileRefusal::TooLarge: return "larger than a file of its kind can be";
        }
        return "refused";
    }
};

/// A rename is lasting only once the folder that holds the name is on the disk too. Some file systems cannot sync a
/// folder at all; they need not.
std::error_code SyncFolder(const std::filesystem::path& folder) {
    const Descriptor handle(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle < 0) return LastError();
    if (fsync(handle) != 0 && errno != EINVAL && errno != EROFS) return LastError();
    return {};
}

}  // namespace

std::error_code make_error_code(FileRefusal refusal) {
    // Error codes compare categories by address, so there must be just this one object.
    static const RefusalCategory category;
    return {static_cast<int>(refusal), category};
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::error_code* error, std::int64_t limit) {
    // Opening a FIFO waits for a writer unless it is opened without waiting, and a socket cannot be opened at all.
    struct stat status {};
    const bool isOther = stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
    const Descriptor file(isOther ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    std::error_code problem;
    if (isOther) {
        // The descriptor is checked again with `fstat` below, since the path may name something
        // else by the time it is opened.
        problem = FileRefusal::NotRegular;
    } else if (file < 0 || fstat(file, &status) != 0) {
        problem = LastError();
    } else if (!S_ISREG(status.st_mode)) {
        problem = FileRefusal::NotRegular;
    } else if (status.st_size > limit) {
        problem = FileRefusal::TooLarge;
    }

    std::string bytes;
    char block[1 << 16];
    // The loop returns the bytes only on reaching the end of the file; with a problem set,
    // whatever was read is dropped.
    while (!problem) {
        const ssize_t count = read(file, block, sizeof block);
        if (count == 0) return bytes;
        if (count > 0) {
            bytes.append(block, count);
            // The file may grow while it is read.
            if (static_cast<std::int64_t>(bytes.size()) > limit) problem = FileRefusal::TooLarge;
        } else if (errno != EINTR) {
            problem = LastError();
        }
    }
    if (error) *error = problem;
    return std::nullopt;
}

std::error_code ReplaceFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) return error;

    // In the target's own folder, the rename stays within one file system and swaps the name in a
    // single step.
    std::string temporary = path + ".new-XXXXXX";
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (file < 0) return LastError();
    // Syncing before the rename matters: otherwise a power cut could leave the new name on a file
    // whose bytes never reached the disk.
    if (!WriteAll(file, bytes) || fsync(file) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
        // Taken before `unlink`, which may change `errno`.
        error = LastError();
        unlink(temporary.c_str());
        return error;
    }
    // The new file is already in place here, so an error now means only that the rename may not
    // last.
    return SyncFolder(folder);
}

std::optional<std::string> SetFileAside(const std::string& path, std::error_code& error, bool keepOriginal) {
    namespace fs = std::filesystem;
    error.clear();
    std::string aside = path + ".damaged";
    std::error_code missing;  // what looking at a free name gives
    // The status of the link itself is asked for, so a link that points nowhere still counts as a
    // taken name.
    for (int copy = 2; fs::exists(fs::symlink_status(aside, missing)); ++copy) {
        aside = path + ".damaged" + std::to_string(copy);
    }
    if (keepOriginal) {
        fs::copy_file(path, aside, error);
    } else {
        fs::rename(path, aside, error);
    }
    if (error) return std::nullopt;
    return aside;
}

}  // namespace Engine
