// Shows scenes in a real window, without the game around them:
//
//     viewer                                the engine's showcase
//     viewer chapters/ch0/operating_room    any scene ids or template names, one over the other

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/scene/instantiate.h"
#include "platform/desktop/application.h"

using namespace Engine;

namespace {

void LoadAllArchives() {
    const ArchiveRef index = Assets::LoadArchive(Assets::PathOf(ArchiveFormat::kPlatform));
    for (const std::string& name : ArchiveManifest::From(*index)->Archives()) Assets::LoadArchive(Assets::PathOf(name));
    Assets::LoadArchive(Assets::PathOf(ArchiveFormat::kTests));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> scenes(argv + 1, argv + argc);
    if (scenes.empty()) scenes = {"tests/showcase"};
    return Desktop::RunApplication("Scene viewer", [&] {
        LoadAllArchives();
        for (const std::string& scene : scenes) {
            if (!Instantiate(scene)) throw std::runtime_error("There is no scene " + scene + ".");
        }
    });
}
