#pragma once

#include "engine/tween/tween.h"
#include "game/framework/game_base.h"

namespace Hollowmere {

/// A panel that springs up over a darkening mask, each from the look its template gave it. Either may be missing.
class PopIn {
public:
    void Init(Node* panel, Image* mask);
    void Restart();
    void Rewind();

private:
    Node* m_Panel = nullptr;
    Image* m_Mask = nullptr;
    Vec2 m_StartScale{1};
    float m_StartAlpha = 0;
    Tween m_Scaling, m_Fading;
};

}  // namespace Hollowmere
