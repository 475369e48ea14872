#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/framework/locks/custom_arrays.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {

/// The pocket watch, close up. Its winder lights the next of its lights and ticks the hand out to each angle of that
/// light's sequence and back; each play is saved as "M6LRPocketWatch" and the number of the light that plays next.
class M6LRPocketWatch : public BagPopBase {
public:
    static void Describe(Type<M6LRPocketWatch>& type);

    void Check(DataCheck& check) const override;
    /// Ignored while a sequence plays.
    void OnClickSwitch();

    bool IsAction() const { return m_IsAction; }

    Node* m_PointerTrans = nullptr;  ///< the hand
    std::vector<int> m_Angle;
    std::vector<CustomArrays> m_MoveArrays;  ///< per light, the angles it ticks out, as places in `m_Angle`
    std::vector<Image*> m_LightImage;
    int m_LightIndex = 0;

private:
    void DOMove(const Sequence& sequence, int angle);
    void HideLight();

    bool m_IsAction = false;
};

}  // namespace Hollowmere
