#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/base/strings.h"

namespace Packer {

namespace fs = std::filesystem;
using Engine::Join, Engine::ParseDouble, Engine::ParseInt, Engine::Split, Engine::Trim;

/// Something wrong with the data, worded for its author.
class DataError : public std::runtime_error {
    using runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw DataError(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Runs `work`, and puts `place` (a file, a line, an object) before the reason if it fails.
template <class Work>
auto At(std::string_view place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        Fail("{}: {}", place, error.what());
    }
}

std::string ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, std::string_view bytes);
std::string Digest(std::string_view bytes);

/// The pieces between blanks.
std::vector<std::string> Tokens(std::string_view text);
/// Cuts the first token off `text`.
std::string TakeToken(std::string_view& text);

struct SourceLine {
    int number = 0;
    std::string text;
};
/// The trimmed lines that are neither empty nor comments; one that begins with "|" is joined to the one before.
std::vector<SourceLine> SourceLines(std::string_view text);

/// Runs a program to its end and gives all that it printed. Fails when it does.
std::string RunProgram(const std::vector<std::string>& arguments);
/// Calls `work` with every index below `count`, on all cores. `work` must not throw.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

/// An empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string operator/(std::string_view name) const { return m_Path / name; }

private:
    fs::path m_Path;
};

/// Results of slow work, filed under all that they depend on. Threads and processes may share a folder.
class Cache {
public:
    explicit Cache(fs::path folder) : m_Folder(std::move(folder)) {}
    static Cache OfUser();

    std::string Get(std::string_view recipe, const std::function<std::string()>& make) const;

private:
    fs::path m_Folder;
};

}  // namespace Packer
