#pragma once

#include <filesystem>
#include <map>

#include "engine/base/files.h"
#include "tests/services/services_harness.h"
#include "tests/support/child_process.h"

namespace Testing {

/// Contents by relative path.
using Files = std::map<std::string, std::string>;

inline void WriteFiles(const std::string& folder, const Files& files) {
    for (const auto& [name, bytes] : files) ASSERT_FALSE(Engine::ReplaceFile(folder + "/" + name, bytes));
}

/// Without the services' working folders.
inline Files ReadFiles(const std::string& folder) {
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        if (entry.is_regular_file() && !name.starts_with("cos_temp/") && !name.starts_with("zip/"))
            files[name] = *Engine::ReadWholeFile(entry.path());
    }
    return files;
}

/// Bytes that do not compress.
inline std::string Noise(size_t size) {
    std::string bytes(size, 0);
    std::uint32_t state = 1;
    for (char& byte : bytes) byte = static_cast<char>((state = state * 1664525 + 1013904223) >> 24);
    return bytes;
}

/// The archive's files, as `unzip` finds them.
inline Files Unzipped(const std::string& archive) {
    const std::string folder = archive + ".unzipped";
    if (!ChildProcess({"unzip", "-q", archive, "-d", folder}).Succeeds()) throw Failure("unzip refused " + archive);
    const Files files = ReadFiles(folder);
    std::filesystem::remove_all(folder);
    return files;
}

/// The bytes of an archive that `zip` makes of these files, uncompressed and in the map's order. It keeps a leading
/// "../".
inline std::string Zipped(const Harness& game, const Files& files) {
    const std::string folder = game.host.folders.cache + "/zipping";
    WriteFiles(folder + "/in", files);
    std::filesystem::create_directories(folder + "/in");
    std::vector<std::string> command = {"env", "-C", folder + "/in", "zip", "-q0", folder + "/made.zip"};
    for (const auto& file : files) command.push_back(file.first);
    if (!ChildProcess(command).Succeeds()) throw Failure("zip failed");
    const std::string bytes = *Engine::ReadWholeFile(folder + "/made.zip");
    std::filesystem::remove_all(folder);
    return bytes;
}

/// Archives that no restore may accept, by what is wrong with them. The saves must hold a folder "velmora".
inline Files BadArchives(const Harness& game) {
    Files files = {{"Hollowmere_Setting", "theirs"}, {"db/rows", "theirs"}, {"last", "0123456789"}};
    const std::string sound = Zipped(game, files);
    std::string flipped = sound;
    flipped[flipped.find("0123456789")] = 'x';
    const auto with = [&](const char* name) {
        Files more = files;
        more[name] = "theirs";
        return Zipped(game, more);
    };
    return {{"cut", sound.substr(0, sound.size() / 2)},
            {"flipped", flipped},
            {"escaping", with("../escaped")},
            {"failing in the swap", with("velmora")}};
}

}  // namespace Testing
