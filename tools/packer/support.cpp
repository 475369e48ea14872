/*
 * Wraps files, child programs, threads and the cache for the packer, and splits text into lines
 * and tokens. Failures of files and programs are thrown as a DataError through Fail, except in the
 * cache, where a failed read or write just means that the work is done again.
 */
#include "tools/packer/support.h"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/base/files.h"

namespace Packer {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// Takes over a string that GLib allocated and frees it; null becomes an empty string.
std::string TakeString(gchar* text) {
    std::string copy = text ? text : "";
    g_free(text);
    return copy;
}

}  // namespace

std::string ReadFile(const fs::path& path) {
    std::error_code error;
    auto bytes = Engine::ReadWholeFile(path, &error);
    if (!bytes) Fail("cannot read {}: {}", path.string(), error.message());
    return std::move(*bytes);
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    if (auto error = Engine::ReplaceFile(path, bytes)) Fail("cannot write {}: {}", path.string(), error.message());
}

std::string Digest(std::string_view bytes) {
    return TakeString(g_compute_checksum_for_string(G_CHECKSUM_SHA256, bytes.data(), std::ssize(bytes)));
}

// Both ends are trimmed, so "  a  b c " gives "a" and leaves "b c". Blank text gives an empty
// token.
std::string TakeToken(std::string_view& text) {
    text = Trim(text);
    const std::string token(text.substr(0, text.find_first_of(kBlanks)));
    text = Trim(text.substr(token.size()));
    return token;
}

std::vector<std::string> Tokens(std::string_view text) {
    std::vector<std::string> tokens;
    while (!Trim(text).empty()) tokens.push_back(TakeToken(text));
    return tokens;
}

std::vector<SourceLine> SourceLines(std::string_view text) {
    std::vector<SourceLine> lines;
    int number = 0;
    for (const std::string& raw : Split(text, '\n')) {
        ++number;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.starts_with('#')) continue;
        // The "|" stays: "a" followed by "| b" becomes "a | b" under the first line's number.
        // Comments and empty lines between them do not matter.
        if (line.starts_with('|') && !lines.empty()) {
            lines.back().text.append(" ").append(line);
        } else {
            lines.push_back({number, std::string(line)});
        }
    }
    return lines;
}

std::string RunProgram(const std::vector<std::string>& arguments) {
    std::vector<gchar*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(const_cast<gchar*>(argument.c_str()));
    // The list that is spawned must end with null. The pointers borrow from `arguments`, which
    // must not be empty.
    pointers.push_back(nullptr);

    gchar *out = nullptr, *errors = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, pointers.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &errors, &status,
                      nullptr)) {
        Fail("cannot run {}; see tools/packages.txt", arguments[0]);
    }
    // Takes both outputs before the status is looked at, so that they are freed on failure too.
    const std::string printed = TakeString(out) + TakeString(errors);
    if (status != 0) Fail("{} failed: {}", arguments[0], Trim(printed));
    return printed;
}

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // Three items on eight cores start three threads. hardware_concurrency may return 0, hence the
    // lower bound. The threads join when this vector is destroyed, before `next` is.
    std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // The atomic counter hands out each index once, so slow items do not hold up the
            // others.
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

TemporaryFolder::TemporaryFolder() : m_Path(TakeString(g_dir_make_tmp("hollowmere-XXXXXX", nullptr))) {
    if (m_Path.empty()) Fail("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports a failure without throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}

Cache Cache::OfUser() {
    return Cache(fs::path(g_get_user_cache_dir()) / "hollowmere" / "assets");
}

// If `make` throws, nothing is stored. Threads that miss the same entry at once each make it.
std::string Cache::Get(std::string_view recipe, const std::function<std::string()>& make) const {
    const std::string digest = Digest(recipe);
    const fs::path path = m_Folder / digest.substr(0, 2) / digest;
    if (auto kept = Engine::ReadWholeFile(path)) return std::move(*kept);
    std::string made = make();
    // A cache that cannot be written only costs time.
    static_cast<void>(Engine::ReplaceFile(path, made));
    return made;
}

}  // namespace Packer
