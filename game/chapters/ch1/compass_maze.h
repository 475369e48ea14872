#pragma once

#include "game/framework/panel_base.h"
#include "game/framework/pop_base.h"

// A maze with no map: the right way at a crossing is whatever the compass said last. Three right turns lead out of
// it and three wrong ones back to its start. The counts are in the save.

namespace Engine {
class AnimationPlayer;
}

namespace Hollowmere {

bool IsMazePassed();

/// A fork in the fog.
class M1CCrosswisePanel : public MPanelBase {
public:
    static void Describe(Type<M1CCrosswisePanel>& type);

    void Check(DataCheck& check) const override;
    void Init() override;
    /// A right turn uses the reading up; a wrong one keeps it for the next crossing.
    void OnClickCrossing(int index);
    void OnClickBack();

private:
    PanelBase* m_breakPanel = nullptr;  ///< the next crossing
    PanelBase* m_redDorPanel = nullptr;
    PanelBase* m_cemeteryPanel = nullptr;
    Image* m_shadowImage = nullptr;
};

/// The compass. At a crossing, each look draws the direction anew.
class M1CCompassBagPop : public BagPopBase {
public:
    static void Describe(Type<M1CCompassBagPop>& type);

    void Check(DataCheck& check) const override;
    using BagPopBase::Init;
    void Init(const Strings& paramters) override;
    void Open() override;
    void AnimEnd(int /*index*/) {}

private:
    AnimationPlayer* m_anim = nullptr;
    Strings m_PanelName;  ///< the keys of the crossings
    Strings m_AnimName;   ///< by direction
};

}  // namespace Hollowmere
