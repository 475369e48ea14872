#pragma once

#include "engine/animation/figure.h"
#include "game/framework/panel_base.h"
#include "game/framework/scenes/cut_scene_panel.h"

namespace Hollowmere {

/// The first snowfield, where the chapter opens with its cut scene. The falling snow is hidden while it plays.
class C4SnowFieldPanel : public MCutScenePanelBase {
public:
    static void Describe(Type<C4SnowFieldPanel>& type);

    C4SnowFieldPanel();

    void Check(DataCheck& check) const override;

    Node* m_Snow = nullptr;

protected:
    void OnSceneShown() override;
    void PutAwayForScene() override;
    void BackToRoom() override;
};

/// The second snowfield, where a polar bear stands on the ice wall and roars at whoever comes near.
class C4Snowfield2 : public MPanelBase {
public:
    /// How long the bear rears before it stands idle again and the screen answers.
    static constexpr float kRoarSeconds = 2;

    static void Describe(Type<C4Snowfield2>& type);

    void Check(DataCheck& check) const override;
    /// A tap on the bear.
    void OnCLickPolarBear();

    Figure* m_PolarBear = nullptr;  ///< plays "Attack" and "Idle"
};

}  // namespace Hollowmere
