#pragma once

#include "game/framework/mission_base.h"

namespace Hollowmere {

/// The root of chapter 1. Each of its two parts has its own music.
class Mission1 : public MissionBase {
public:
    void Open() override;
};

}  // namespace Hollowmere
