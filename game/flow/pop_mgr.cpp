#include "game/flow/pop_mgr.h"

#include <algorithm>

#include "core/assets/asset_bundle_manager.h"
#include "engine/global.h"
#include "engine/input/input.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "game/flow/mission_manager.h"
#include "game/flow/ui_root.h"
#include "game/framework/pop_base.h"
#include "game/windows/chat/window_chat.h"

namespace Hollowmere {
namespace {

constexpr float kPopInSeconds = 0.5f;
constexpr Vec2 kFrameMargin{40, 37};
/// The close button's place from the frame's top right corner.
constexpr Vec2 kCloseInset{-10, -10};
/// How far down from the stage's top edge the message bar reaches with two lines of words in it, and a gap under
/// them. The bar takes the taps beneath it; a longer remark moves aside for the close button.
constexpr float kTwoLineBarReach = 96;

/// A close-up that the first tutorial keeps open until its key is done.
struct TutorialHold {
    std::string_view popName;
    std::string_view key;
    const char* remark;
};
constexpr TutorialHold kTutorialHolds[] = {
    {"C0手术室_柜子", "MoveQNWCORoomBox", "D0_025"},
    {"C0手术室_密码盒", "QNW_C0_ORPassdLock", "D0_026"},
};

std::string CloneName(std::string_view templateName) {
    return std::string(templateName) + "(Clone)";
}

/// Which way the zoomed layer moves to bring a point in an outer quarter toward the centre: -1, 0 or 1.
float Toward(float fromCentre, float span) {
    return fromCentre < -span / 4 ? 1.f : fromCentre > span / 4 ? -1.f : 0.f;
}

}  // namespace

PopMgr& PopMgr::Instance() {
    return Global<PopMgr>();
}

void PopMgr::OpenPop(PopBase* popBase) {
    UIRoot& root = UIRoot::Instance();
    if (popBase->m_IsMoveScene) ScaleMoveAction(root.m_PanelParent);

    PopBase* namesake = m_OpenedPops.Find(popBase->Name());
    if (!namesake) {
        popBase->GetNode()->SetParent(root.m_PopPanel, Keep::LocalPose);
        popBase->GetNode()->SetAnchoredPosition({0, 0});
        m_OpenedPops.Push(popBase);
        root.m_PopPanel->GetOrAdd<RectMask>()->SetEnabled(popBase->m_IsMask);
    } else if (namesake != popBase) {
        LogError("有相同名称的PopBase: {}", popBase->Name());
        ClosePop(namesake);
    }

    ShowPops(HasFramedPop(), popBase->GetNode()->Size());
    popBase->Open();
    if (!popBase->IsShown() && m_OpenedPops.Find(popBase->Name()) == popBase) ClosePop(popBase);
}

void PopMgr::ClosePop(PopBase* popBase) {
    if (m_OpenedPops.Count() == 1) ReturnScene();
    popBase->Close();
    m_OpenedPops.Remove(popBase);

    const PopBase* below = m_OpenedPops.Top();
    if (!below) return HidePopMask();
    UIRoot::Instance().m_PopPanel->GetOrAdd<RectMask>()->SetEnabled(below->m_IsMask);
    SetFrame(HasFramedPop(), below->GetNode()->Size());
}

void PopMgr::ClosePop() {
    if (!IsClosePop()) return;
    if (PopBase* top = m_OpenedPops.Top()) return ClosePop(top);
    HidePopMask();
    LogWarning("========没有可关闭的pop了===========");
}

bool PopMgr::IsClosePop() const {
    const PopBase* top = m_OpenedPops.Top();
    if (!top || DataMgr::IsGuide()) return true;
    for (const TutorialHold& hold : kTutorialHolds) {
        if (top->Name() != hold.popName || DataMgr::IsDo(hold.key)) continue;
        Window_Chat::StartChatNoSave(hold.remark);
        return false;
    }
    return true;
}

void PopMgr::CloseAllPop() {
    m_OpenedPops.CloseAll();
    HidePopMask();
    ReturnScene();
}

void PopMgr::ClearAll() {
    HidePopMask();
    m_OpenedPops.DestroyAll();
    ReturnScene();
}

void PopMgr::OpenBagPop(std::string_view BagPopName) {
    const SceneRef scene =
        AssetBundleManager::Instance().LoadAsset<SceneData>(MissionManager::LoadNowChapterAsset(), BagPopName);
    if (!scene) return LogError("The chapter has no close-up named \"{}\"", BagPopName);

    CloseAllPop();
    Node* node = Instantiate(scene, UIRoot::Instance().m_MissionPanel, &MissionManager::Instance().GetRealm());
    BagPopBase* pop = node->Get<BagPopBase>();
    if (!pop) {
        LogError("The close-up \"{}\" holds no BagPopBase", BagPopName);
        return DestroyNow(node);
    }
    node->SetName(CloneName(BagPopName));
    pop->Init(Strings{std::string(BagPopName)});
    OpenPop(pop);
}

// The dimming goes when the close-up leaves the stack.
void PopMgr::DestroyBagPop(std::string_view Name) {
    if (PopBase* pop = m_OpenedPops.Find(CloneName(Name))) Destroy(pop->GetNode());
}

bool PopMgr::HasFramedPop() const {
    return std::ranges::any_of(m_OpenedPops.All(), &PopBase::m_ShowFg);
}

void PopMgr::ShowPops(bool MaskEnable, Vec2 Size) {
    UIRoot::Instance().ShowPops(kPopInSeconds);
    SetFrame(MaskEnable, Size);
}

void PopMgr::SetFrame(bool isShown, Vec2 size) const {
    const UIRoot& root = UIRoot::Instance();
    root.m_PopFg->SetEnabled(isShown);
    root.m_PopCloseButton->SetEnabled(isShown);
    if (size.x <= 0 || size.y <= 0) size = kStageSize;
    root.m_PopPanel->SetSize(size);
    root.m_PopFg->GetNode()->SetSize(size + kFrameMargin);

    // A tall close-up comes down, as far as the stage lets its frame, so that a two-line remark in the bar keeps clear
    // of the frame's top edge.
    const float frameHalf = isShown ? kFrameMargin.y / 2 : 0;
    const float lowest = std::max(0.f, kStageSize.y / 2 - frameHalf - size.y / 2);
    const float drop = std::clamp(size.y / 2 + frameHalf - (kStageSize.y / 2 - kTwoLineBarReach), 0.f, lowest);
    root.m_PopPanel->SetAnchoredPosition({0, -drop});
    root.m_PopFg->GetNode()->SetAnchoredPosition({0, -drop});

    // The button keeps to the frame's corner unless a tall frame takes that corner under a two-line message bar; it
    // then comes down into the frame just far enough to be left free.
    Node* close = root.m_PopCloseButton->GetNode();
    const float frameTop = (size.y + kFrameMargin.y) / 2 - drop;
    const float aboveItsPlace = (1 - close->Pivot().y) * close->Size().y;
    const float lowestTop = kStageSize.y / 2 - kTwoLineBarReach;
    close->SetAnchoredPosition({kCloseInset.x, std::min(kCloseInset.y, lowestTop - aboveItsPlace - frameTop)});

    // Where the button comes to stand once the close-up has grown to its size, which the message bar leaves free.
    if (!isShown) return UIRoot::Instance().KeepTopBarClearOf(std::nullopt);
    const Vec2 corner{(size.x + kFrameMargin.x) / 2, frameTop};
    const Vec2 low = corner + close->AnchoredPosition() - close->Pivot() * close->Size();
    UIRoot::Instance().KeepTopBarClearOf(Rect{low, low + close->Size()});
}

std::optional<Rect> PopMgr::FrameBounds() const {
    const UIRoot& root = UIRoot::Instance();
    if (!root.m_PopScaleTrans->IsActiveInTree() || !root.m_PopFg->IsEnabled()) return std::nullopt;
    // The frame grows with the layer that carries it; its place at full size is the layer's place and its own.
    const Node* frame = root.m_PopFg->GetNode();
    const Vec2 centre = root.m_PopScaleTrans->LocalPosition() + frame->LocalPosition();
    const Node* stage = root.m_PopScaleTrans->Parent();
    return Rect{stage->LocalToCanvas(centre - frame->Size() / 2.f), stage->LocalToCanvas(centre + frame->Size() / 2.f)};
}

void PopMgr::HidePopMask() {
    UIRoot::Instance().KeepTopBarClearOf(std::nullopt);
    UIRoot::Instance().HidePops();
}

void PopMgr::ScaleMoveAction(Node* panelParent) {
    const Vec2 stage = UIRoot::Instance().m_FullScreenSize;
    const float zoom = UIRoot::Instance().m_PainleAmplifyScale;
    const Vec2 pointer = Input::PointerCanvasPosition();
    const Vec2 direction{Toward(pointer.x, stage.x), Toward(pointer.y, stage.y)};

    panelParent->SetAnchoredPosition({0, 0});
    ZoomTo(panelParent, direction * stage * (zoom - 1) / 2.f, zoom);
}

void PopMgr::InitScaleAction(Node* /*panelParent*/) {
    Node* layer = UIRoot::Instance().m_PanelParent;
    Tweens::Complete(layer);
    layer->SetScale(1);
    layer->SetAnchoredPosition({0, 0});
}

void PopMgr::ReturnScene() {
    ZoomTo(UIRoot::Instance().m_PanelParent, {0, 0}, 1);
}

void PopMgr::ZoomTo(Node* layer, Vec2 position, float scale) {
    m_Zoom.Kill();
    m_Zoom = Sequence::Create(layer)
                 .Append(Tweens::Scale(layer, scale, m_PanelMoveTimes))
                 .Join(Tweens::MoveLocal(layer, position, m_PanelMoveTimes));
}

}  // namespace Hollowmere
