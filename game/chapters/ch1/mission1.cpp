/*
 * After the base has opened, plays P1_1 when IsInP1Panel holds and P1_2 when it does not.
 */
#include "game/chapters/ch1/mission1.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "game/framework/stage.h"

namespace Hollowmere {

REGISTER_COMPONENT(Mission1);

void Mission1::Open() {
    MissionBase::Open();
    const int part = IsInP1Panel() ? 1 : 2;
    LogInfo("进入P{}", part);
    Stage::Current().PlayBGM(part == 1 ? "P1_1" : "P1_2");
}

}  // namespace Hollowmere
