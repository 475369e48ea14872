/*
 * Holds the current Stage in a global, a plain one at first; Install destroys its predecessor,
 * which ends references from Current.
 */
#include "game/framework/stage.h"

#include "engine/global.h"

namespace Hollowmere {
namespace {

struct Installed {
    std::unique_ptr<Stage> stage = std::make_unique<Stage>();
};

}  // namespace

Stage& Stage::Current() {
    return *Global<Installed>().stage;
}

void Stage::Install(std::unique_ptr<Stage> stage) {
    Global<Installed>().stage = std::move(stage);
}

}  // namespace Hollowmere
