#pragma once

#include "engine/tween/tween.h"
#include "game/framework/panel_base.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {

class AnimBase;
class OperationItem;

/// The children's ward, where the chapter opens with a cut scene and the storm never ends.
class M1CWardPanel : public MPanelBase {
public:
    static void Describe(Type<M1CWardPanel>& type);

    void Check(DataCheck& check) const override;
    void Init() override;
    void Open() override;
    /// While the room, zoomed towards a close-up, has taken the fan off the stage, its turning asks for hardly any
    /// pictures, which would show nothing; under a close-up, the lightning flashes in fewer pictures.
    void OnUpdate() override;
    /// The hook only answers to the room's zoom and to a close-up opening or closing, which run frames anyway.
    double SecondsUntilDue() const override;
    void CGEnd();
    /// Each starts its loop afresh, so there is never a second one.
    void PlayLightning() { Strike(m_LightningAnim); }
    void PlayLightning2() { Strike(m_LightningAnim2); }

    AnimBase* m_LightningAnim = nullptr;
    AnimBase* m_LightningAnim2 = nullptr;
    Node* m_CgAnim = nullptr;
    Image* m_FanImage = nullptr;

private:
    void BeginPlay();
    void Strike(AnimBase* lightning);

    Tween m_FanTurn;
};

/// The frame that takes the pieces of the boy's picture.
class M1CWardFramePop : public BagPopBase {
public:
    static void Describe(Type<M1CWardFramePop>& type);

    void OnClickFragment();

    std::vector<OperationItem*> m_UseItemAnim;
};

}  // namespace Hollowmere
