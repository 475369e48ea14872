#pragma once

#include <string_view>
#include <vector>

#include "engine/base/action.h"
#include "engine/scene/object.h"
#include "game/data/namespace.h"

namespace Hollowmere {

class PanelBase;

/// Walks the player between a chapter's panels. Entering one closes all others but "MainPanel".
class PanelMgr {
public:
    static PanelMgr& Instance();

    /// The topmost open panel, or null.
    PanelBase* GetCurrentPanel() const;
    /// An unknown name gives the chapter's first panel, which is how a new chapter starts.
    PanelBase* GetPanelByName(std::string_view name) const;

    /// Closes the pop-ups and the other panels and opens this one, behind a fade when it asks for one.
    void OpenPanel(PanelBase* panel, Action action = {});
    void OpenPanelByName(std::string_view name);
    /// Opens the panel on top of whatever is open.
    void OpenPanelNoAnim(PanelBase* panel, Action action = {});
    /// Closes the top panel first.
    void OpenPanelByNameNoAnim(std::string_view name);

    /// Closes the top panel.
    void ClosePanel();
    void ClosePanel(PanelBase* panel, Action action = {});
    void ClosePanelNoAnim(PanelBase* panel);
    void CloseOtherPanel();
    void CloseAllPanel();

    void PanelOpen(PanelBase* panel) const;
    void PlayFootstep(PanelBase* panel) const;

private:
    PanelBase* TakeTop();
    void PushOnce(PanelBase* panel);
    void Leave(PanelBase* panel, Action action) const;

    std::vector<Ref<PanelBase>> m_PanelCloseStacks;
};

}  // namespace Hollowmere
