/*
 * Keeps the open panels on a stack, last opened at the back, and changes rooms either at once or
 * under a black screen. OpenPanel clears pop-ups and other panels before it stacks and opens the
 * new one; closing takes the panel off the stack first and then lets Leave decide on the fade.
 * Stack entries are references that turn null when a panel is destroyed, so readers must test
 * them. Work put off until the screen is black holds the panel the same way and tests it again.
 */
#include "game/flow/panel_mgr.h"

#include <ranges>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/global.h"
#include "game/flow/bag_pop_mgr.h"
#include "game/flow/mission_manager_ex.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/sound_manager.h"
#include "game/flow/ui_root.h"
#include "game/framework/panel_base.h"

namespace Hollowmere {
namespace {

// Going to this panel takes the fade whatever its own flags say, and CloseOtherPanel spares it.
constexpr std::string_view kMainPanel = "MainPanel";
constexpr float kFadeSeconds = 0.5f;
/// By `EnterSoundName`.
constexpr std::string_view kFootsteps[] = {"", "IndoorStep", "OutdoorStep", "SnowStep", "Upstairs"};

// Entry 0 of the list is for opening and entry 1 for closing; a list too short to have the entry
// means no fade.
bool FadesIn(const PanelBase* panel) {
    return InRange(panel->m_IsDrakOpenClose, 0) && panel->m_IsDrakOpenClose[0];
}
bool FadesOut(const PanelBase* panel) {
    return InRange(panel->m_IsDrakOpenClose, 1) && panel->m_IsDrakOpenClose[1];
}

}  // namespace

PanelMgr& PanelMgr::Instance() {
    return Global<PanelMgr>();
}

// Skips panels that were closed or destroyed while still on the stack.
PanelBase* PanelMgr::GetCurrentPanel() const {
    for (PanelBase* panel : std::views::reverse(m_PanelCloseStacks)) {
        if (panel && panel->IsOpen) return panel;
    }
    return nullptr;
}

// A name whose panel has been destroyed falls back as an unknown one does. Null means that no
// registered panel is left.
PanelBase* PanelMgr::GetPanelByName(std::string_view name) const {
    const NameRegistry<PanelBase>& panels = MissionManagerEx::Instance().m_PanelDic;
    if (PanelBase* panel = panels.Find(name)) return panel;
    for (const auto& entry : panels) {
        if (entry.object) return entry.object;
    }
    return nullptr;
}

void PanelMgr::OpenPanel(PanelBase* panel, Action action) {
    const bool isMain = panel->Name() == kMainPanel;
    if (!FadesIn(panel) && !isMain) {
        // Here a panel that is already open stays untouched and the action is not run; behind a
        // fade, the action runs in either case.
        if (panel->IsOpen) return;
        PlayFootstep(panel);
        if (panel->m_IsMoveScene) PopMgr::Instance().InitScaleAction();
        PopMgr::Instance().CloseAllPop();
        CloseOtherPanel();
        PushOnce(panel);
        PanelOpen(panel);
        return Run(action);
    }

    if (panel->m_IsMoveScene) PopMgr::Instance().ScaleMoveAction(UIRoot::Instance().m_PanelParent);
    PlayFootstep(panel);
    // Decoded while the room being left fades out, rather than as drafts in the first frame of this one.
    if (!panel->IsOpen || isMain) panel->PrefetchPictures();
    // If the panel is destroyed while the screen darkens, nothing is closed and the action is
    // dropped, but HideBlack must still run or the screen would stay black.
    UIRoot::Instance().ShowBlack(kFadeSeconds, [this, isMain, panel = Ref(panel), action = std::move(action)] {
        if (panel) {
            PopMgr::Instance().CloseAllPop();
            BagPopMgr::Instance().CloseAllPop();
            // Has to follow CloseAllPop, which starts a 0.7 second return of the zoomed layer.
            // Black lifts in 0.5 seconds, so without the snap the new room could be seen still
            // moving.
            PopMgr::Instance().InitScaleAction();
            CloseOtherPanel();
            // CloseOtherPanel has also closed and unstacked this panel if it was there, unless it
            // is the main one, which PushOnce keeps from being stacked twice.
            PushOnce(panel);
            if (!panel->IsOpen || isMain) PanelOpen(panel);
            Run(action);
        }
        // The room being left has gone from the pictures kept by now, which leaves room for the close-ups'.
        UIRoot::Instance().HideBlack(kFadeSeconds, [panel = Ref(panel)] {
            if (panel && panel->IsOpen) panel->PrefetchCloseUps();
        });
    });
}

void PanelMgr::OpenPanelByName(std::string_view name) {
    if (PanelBase* panel = GetPanelByName(name)) OpenPanel(panel);
}

void PanelMgr::OpenPanelNoAnim(PanelBase* panel, Action action) {
    // A chapter opens on its room in the frame that builds it: the pictures are decoded while the frame goes on.
    if (!panel->IsOpen) {
        panel->PrefetchPictures(true);
        panel->PrefetchCloseUps();
    }
    m_PanelCloseStacks.emplace_back(panel);
    PanelOpen(panel);
    Run(action);
}

void PanelMgr::OpenPanelByNameNoAnim(std::string_view name) {
    ClosePanel();
    if (PanelBase* panel = GetPanelByName(name)) {
        OpenPanelNoAnim(panel);
    } else {
        LogError("没找到需要打开的Panel{}", name);
    }
}

void PanelMgr::ClosePanel() {
    if (PanelBase* top = TakeTop()) Leave(top, {});
}

// Off the stack before the fade begins, so GetCurrentPanel no longer finds it while the screen
// darkens.
void PanelMgr::ClosePanel(PanelBase* panel, Action action) {
    std::erase(m_PanelCloseStacks, panel);
    Leave(panel, std::move(action));
}

void PanelMgr::ClosePanelNoAnim(PanelBase* panel) {
    std::erase(m_PanelCloseStacks, panel);
    panel->Close();
}

void PanelMgr::CloseOtherPanel() {
    const PanelBase* main = MissionManagerEx::Instance().m_PanelDic.Find(kMainPanel);
    // Walks a copy, since Close may change the stack. The Has test skips what has gone meanwhile:
    // with main, A, A stacked, the first A is closed and both entries erased, the second is passed
    // over and main stays.
    const std::vector<Ref<PanelBase>> stacked = m_PanelCloseStacks;
    for (PanelBase* panel : std::views::reverse(stacked)) {
        if (!panel || panel == main || !Has(m_PanelCloseStacks, panel)) continue;
        panel->Close();
        std::erase(m_PanelCloseStacks, panel);
    }
}

// Takes the main panel too. The stack is read afresh on each turn, so a Close that alters it does
// not upset the loop.
void PanelMgr::CloseAllPanel() {
    PopMgr::Instance().InitScaleAction();
    while (PanelBase* top = TakeTop()) top->Close();
}

void PanelMgr::PanelOpen(PanelBase* panel) const {
    panel->GetNode()->SetParent(UIRoot::Instance().m_PanelParent, Keep::LocalPose);
    panel->GetNode()->SetAnchoredPosition({0, 0});
    panel->Open();
}

// Stops the last effect before the new step. A panel that is no MPanelBase counts as 0; 3 gives
// "SnowStep", and a number outside the table plays nothing.
void PanelMgr::PlayFootstep(PanelBase* panel) const {
    SoundManager::Instance().StopEffect();
    const auto* room = dynamic_cast<const MPanelBase*>(panel);
    const int floor = room ? static_cast<int>(room->m_EnterSound) : 0;
    if (InRange(kFootsteps, floor)) SoundManager::Instance().PlayEffect(kFootsteps[floor]);
}

// Drops destroyed entries first, so null means an empty stack. The caller has to close what it
// gets.
PanelBase* PanelMgr::TakeTop() {
    std::erase_if(m_PanelCloseStacks, [](const PanelBase* panel) { return !panel; });
    if (m_PanelCloseStacks.empty()) return nullptr;
    PanelBase* top = m_PanelCloseStacks.back();
    m_PanelCloseStacks.pop_back();
    return top;
}

void PanelMgr::PushOnce(PanelBase* panel) {
    if (!Has(m_PanelCloseStacks, panel)) m_PanelCloseStacks.emplace_back(panel);
}

// Expects the panel to be off the stack already. If it is destroyed during the fade, the black
// still lifts but the action is dropped.
void PanelMgr::Leave(PanelBase* panel, Action action) const {
    if (!FadesOut(panel)) {
        panel->Close();
        return Run(action);
    }
    UIRoot::Instance().ShowBlack(kFadeSeconds, [panel = Ref(panel), action = std::move(action)] {
        UIRoot::Instance().HideBlack(kFadeSeconds);
        if (!panel) return;
        panel->Close();
        Run(action);
    });
}

}  // namespace Hollowmere
