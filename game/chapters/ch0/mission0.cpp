#include "engine/scene/type.h"
#include "game/framework/mission_base.h"
#include "game/framework/stage.h"

namespace Hollowmere {

/// The root of "Clean Hands", the chapter that teaches the game.
class Mission0 : public MissionBase {
public:
    static void Describe(Type<Mission0>& type) { type.Extends<MissionBase>(); }

    void Open() override {
        MissionBase::Open();
        Stage::Current().PlayBGM("P0");
    }
};

REGISTER_COMPONENT(Mission0);

}  // namespace Hollowmere
