/*
 * Runs the packer from the command line. Run picks one of three modes by the first argument and
 * the number of arguments: preview a drawing, render one clip, or pack a whole data folder.
 * Exceptions from all of them end in main, which prints them.
 */
#include <algorithm>

#include "tools/packer/clips.h"
#include "tools/packer/pack.h"
#include "tools/packer/sources.h"
#include "tools/packer/sprites.h"

namespace Packer {
namespace {

constexpr std::string_view kUsage = R"(usage: packer DATA FIXTURES OUTPUT
       packer --preview DRAWING.svg OUT.png [LAYER...]
       packer --listen FILE.sfx|FILE.abc NAME OUT.ogg
See docs/assets.md.
)";

/// From the checkout that holds the drawing, or else the one we are run in.
std::string SharedDrawingFor(const fs::path& drawing) {
    // For /w/data/art/a.svg this climbs through /w/data/art and /w/data to /w, where data is
    // found. The first hit wins, and the file system's root itself is not tried.
    for (fs::path folder : {fs::absolute(drawing), fs::current_path()}) {
        for (; folder.has_relative_path(); folder = folder.parent_path()) {
            if (const fs::path path = SharedDrawingIn(folder / "data"); fs::exists(path)) return ReadFile(path);
        }
    }
    return {};
}

// An .abc file is one piece of music, so `name` matters only for effects.
std::string RenderClip(const fs::path& file, const std::string& name) {
    if (file.extension() == ".abc") return PackMusic(ReadFile(file), Cache::OfUser());
    const std::vector<Effect> effects = ParseEffects(ReadFile(file));
    const auto found = std::ranges::find(effects, name, &Effect::name);
    if (found == effects.end()) Fail("there is no effect {}", name);
    return PackEffect(*found, Cache::OfUser());
}

int Run(const std::vector<std::string>& arguments) {
    if (arguments.size() >= 3 && arguments[0] == "--preview") {
        const std::string& file = arguments[1];
        At(file, [&] {
            WritePreview(ParseDrawing(ReadFile(file), SharedDrawingFor(file)), {arguments.begin() + 3, arguments.end()},
                         arguments[2], Cache::OfUser());
        });
        return 0;
    }
    if (arguments.size() == 4 && arguments[0] == "--listen") {
        WriteFile(arguments[3], At(arguments[1], [&] { return RenderClip(arguments[1], arguments[2]); }));
        return 0;
    }
    if (arguments.size() == 3 && !arguments[0].starts_with('-')) {
        const std::vector<std::string> errors = Pack({arguments[0], arguments[1], arguments[2], Cache::OfUser()});
        for (const std::string& error : errors) fmt::print(stderr, "error: {}\n", error);
        // Faults in the data give 1, like an exception in main, and wrong usage gives 2.
        return errors.empty() ? 0 : 1;
    }
    fmt::print(stderr, "{}", kUsage);
    return 2;
}

}  // namespace
}  // namespace Packer

int main(int count, char** arguments) {
    try {
        // Leaves out the program's own name, so arguments[0] in Run is the first one typed.
        return Packer::Run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
