#pragma once

#include "engine/tween/tween.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {

class OperationItem;

/// Gorvo's warp pipes. The selected item is thrown into the pipe that is tapped; three pipes each take one item
/// through a hotspot of their own, and anything else flies back.
class M2WaterpipePop : public BagPopBase {
public:
    static void Describe(Type<M2WaterpipePop>& type);

    void Check(DataCheck& check) const override;
    using BagPopBase::Init;
    void Init(const Strings& itemName) override;
    void OnClickWaterpipe(int index);
    /// The hotspot that takes the selected item at this pipe, or -1.
    int GetRightItemIndex(int index) const;

private:
    /// Sends the throw back to the hand, and has Kit remark on it the first time.
    void ThrowBack(const Sequence& sequence, float power, float seconds);

    std::vector<OperationItem*> m_Item;  ///< taken at pipes 3, 0 and 4
    std::vector<Image*> m_WaterpipeImage;
    Image* m_ThrowImage = nullptr;
    Vec2 m_InitThrowPoint;
};

}  // namespace Hollowmere
