#pragma once

#include "game/framework/panel_base.h"

namespace Hollowmere {

class LockBase;

/// The cemetery. Until its lanterns are solved, every visit begins with the cut scene that leads to them.
class M1CCemeteryPanel : public MPanelBase {
public:
    static void Describe(Type<M1CCemeteryPanel>& type);

    void Check(DataCheck& check) const override;
    void Open() override;
    void CGEnd();
    /// Into the maze, or straight to its far side once it has been passed.
    void OnClickDivergentPath();

private:
    void PlayCutScene();

    std::vector<PanelBase*> m_DivergentPanel;
    PanelBase* m_RedDoorPanel = nullptr;
    LockBase* m_LightPop = nullptr;
    Node* m_CGObject = nullptr;
};

}  // namespace Hollowmere
