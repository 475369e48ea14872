/*
 * Keeps the open bag pop-ups in a stack and takes them through opening, showing and closing.
 * `OpenBagPop` puts a pop-up on the stack, `ShowPops` brings it up directly or through black, and
 * `Reveal` takes it off again if it did not come up. Closing a single pop-up waits for the black,
 * while the methods that close or destroy act at once.
 */
#include "game/flow/bag_pop_mgr.h"

#include "engine/base/log.h"
#include "engine/global.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/ui_root.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

BagPopMgr& BagPopMgr::Instance() {
    return Global<BagPopMgr>();
}

void BagPopMgr::OpenBagPop(PopBase* popBase) {
    // A pop-up that is already on the stack is not pushed a second time, just shown again.
    PopBase* namesake = m_OpenedPops.Find(popBase->Name());
    if (!namesake) {
        popBase->GetNode()->SetParent(UIRoot::Instance().m_BagPopScaleTrans, Keep::LocalPose);
        m_OpenedPops.Push(popBase);
    } else if (namesake != popBase) {
        LogError("有相同名称的PopBase: {}", popBase->Name());
        ClosePop(namesake);
    }
    ShowPops(popBase);
}

void BagPopMgr::ShowPops(PopBase* popBase) {
    if (!popBase->m_IsMoveScene) return Reveal(popBase);
    PopMgr::Instance().ScaleMoveAction(UIRoot::Instance().m_PanelParent);
    // The pop-up may be destroyed while the screen darkens, so it is held as a `Ref` and tested
    // before use.
    UIRoot::Instance().ShowBlack(PopMgr::m_PanelMoveTimes, [this, pop = Ref(popBase)] {
        PopMgr::Instance().InitScaleAction();
        UIRoot::Instance().HideBlack(kFadeSeconds);
        if (pop) Reveal(pop);
    });
}

void BagPopMgr::Reveal(PopBase* popBase) {
    popBase->Open();
    if (popBase->IsShown()) return;
    popBase->Close();
    m_OpenedPops.Remove(popBase);
}

void BagPopMgr::ClosePop(PopBase* popBase) {
    UIRoot::Instance().ShowBlack(kFadeSeconds, [this, pop = Ref(popBase)] {
        UIRoot::Instance().HideBlack(kFadeSeconds);
        // The count is read before the removal below, so 1 means that the last pop-up is going.
        if (m_OpenedPops.Count() == 1) PopMgr::Instance().ReturnScene();
        if (pop) pop->Close();
        m_OpenedPops.Remove(pop);
    });
}

void BagPopMgr::ClosePop() {
    if (PopBase* top = m_OpenedPops.Top()) {
        ClosePop(top);
    } else {
        LogWarning("========没有可关闭的pop了===========");
    }
}

void BagPopMgr::CloseAllPop() {
    m_OpenedPops.CloseAll();
    PopMgr::Instance().ReturnScene();
}

void BagPopMgr::ClearAll() {
    m_OpenedPops.DestroyAll();
    PopMgr::Instance().ReturnScene();
}

void BagPopMgr::DestroyBagPop(std::string_view Name) {
    PopBase* pop = m_OpenedPops.Find(Name);
    if (!pop) return;
    m_OpenedPops.Remove(pop);
    Destroy(pop->GetNode());
}

}  // namespace Hollowmere
