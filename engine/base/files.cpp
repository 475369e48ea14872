#include "engine/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/base/descriptor.h"

namespace Engine {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::error_code* error) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    std::string bytes;
    char block[1 << 16];
    while (file >= 0) {
        const ssize_t count = read(file, block, sizeof block);
        if (count == 0) return bytes;
        if (count > 0) {
            bytes.append(block, count);
        } else if (errno != EINTR) {
            break;
        }
    }
    if (error) *error = LastError();
    return std::nullopt;
}

std::error_code ReplaceFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) return error;

    std::string temporary = path + ".new-XXXXXX";
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (file < 0) return LastError();
    if (!WriteAll(file, bytes) || fsync(file) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
        error = LastError();
        unlink(temporary.c_str());
    }
    return error;
}

}  // namespace Engine
