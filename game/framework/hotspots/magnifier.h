#pragma once

#include "game/framework/locks/drag_base.h"

namespace Hollowmere {

/// A lens that is dragged over a picture, as far as the picture's enlarged copy reaches.
class MagnifierBase : public DragBase {
public:
    static void Describe(Type<MagnifierBase>& type);

    void Check(DataCheck& check) const override;
    void Init() override;
    void OnDrag(const PointerEvent& eventData) override;

    Node* m_MaskTrans = nullptr;    ///< the window, a sibling of the lens
    Node* m_BigPicTrans = nullptr;  ///< the enlarged picture inside it
    Vec2 m_PixelRate{0};

protected:
    Vec2 m_MagnifierRegionPos{0};
};

}  // namespace Hollowmere
