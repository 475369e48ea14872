#include "game/windows/guide/guide.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/scene/type.h"
#include "engine/text/text_layout.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/scene_walk.h"
#include "engine/ui/text.h"
#include "game/data/language_manager.h"
#include "game/flow/ui_root.h"
#include "game/windows/bag/bag_item.h"
#include "game/windows/bag/window_bag.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/hud/window_cw.h"

namespace Hollowmere {
namespace {

constexpr float kSpotRadius = 60;
constexpr float kStepSeconds = 0.5f;
constexpr Vec2 kFingerRest{40, -40};
constexpr Vec2 kFingerBounce{50, -50};
/// Further right or lower than this, the finger would hang off the stage, so it comes from the other side.
constexpr Vec2 kFingerLimit{460, -210};
constexpr float kTitleGap = 10;
constexpr float kTitlePadding = 28;
/// From the sides, from the bottom, and from the top, where the skip button is.
constexpr Vec2 kTitleMargin{14, 14};
constexpr float kTitleTopMargin = 68;
constexpr float kTitleSlideStep = 8;

bool IsWithin(const Node* node, const Node* ancestor) {
    for (; node; node = node->Parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

/// How much of `thing` a plate at `place` would hide.
float CoveredArea(const Rect& place, const Rect& thing) {
    const Rect covered = place.Intersection(thing);
    return covered.IsEmpty() ? 0 : covered.Size().x * covered.Size().y;
}

/// How much of the words on the screen, other than the overlay's own, a plate at `place` would hide: the words as
/// they are laid out, not the boxes that hold them.
float HiddenWords(const Rect& place, const Node* overlay) {
    float hidden = 0;
    for (const Text* text : Node::Root()->GetAllInChildren<Text>()) {
        const Node* node = text->GetNode();
        if (!node->IsActiveInTree() || text->GetText().empty() || IsWithin(node, overlay)) continue;
        for (const TextLayout::Line& line : text->Layout().Lines())
            hidden += CoveredArea(place, node->ToCanvas().Bounds(line.bounds));
    }
    return hidden;
}

/// How much of the items in the bag, other than the target, a plate at `place` would hide: the next step often asks
/// for one of them, and a player looks for it where it was.
float HiddenItems(const Rect& place, const Node* target) {
    const Window_Bag* bag = Window_Bag::FindWindow();
    if (!bag || !bag->GetNode()->IsActiveInTree()) return 0;
    float hidden = 0;
    for (const BagItem* slot : bag->m_ItemList) {
        if (!slot->m_Info || !slot->m_Icon || !slot->m_Icon->GetNode()->IsActiveInTree()) continue;
        const Node* icon = slot->m_Icon->GetNode();
        if (target && (IsWithin(icon, target) || IsWithin(target, slot->GetNode()))) continue;
        hidden += CoveredArea(place, icon->CanvasBounds());
    }
    return hidden;
}

}  // namespace

REGISTER_COMPONENT(GuideStep);

void GuideStep::Describe(Type<GuideStep>& type) {
    type.Field<&GuideStep::StepID>();
}

bool GuideStep::IsHaveStep(std::string_view id) const {
    return Has(StepID, id);
}

REGISTER_COMPONENT(Guide);

void Guide::Describe(Type<Guide>& type) {
    type.Extends<GameBase>().Field<&Guide::m_FingerTrans>().Field<&Guide::mPos>().Field<&Guide::m_text>();
}

void Guide::Check(DataCheck& check) const {
    check.Require(m_FingerTrans && mPos && m_text, "needs a finger, a marker and a text");
    check.Require(Get<Image>() && Get<Image>()->GetMaterial(), "needs an image with a spotlight");
}

Guide& Guide::Instance() {
    return *UIRoot::Instance().m_Guide;
}

void Guide::Init() {
    GetNode()->SetSize(UIRoot::Instance().m_FullScreenSize);
    SetActive(false);
}

void Guide::InitClick(std::string_view title, Vec2 Pos, float /*Radius*/, std::string_view guideName,
                      Action FinishCallBack, bool IsReverse) {
    SetCanUITouch(false);
    m_GuideName = guideName;
    m_Target = nullptr;
    m_FinishCallBack = std::move(FinishCallBack);
    SetActive(true);
    ShowTitle(title);
    ShowSpotlight();
    m_FingerTrans->SetScale({IsReverse ? -1 : 1, 1});
    AimAt(Pos);
    Delay(kStepSeconds, [] { SetCanUITouch(true); });
}

void Guide::InitClick(std::string_view title, const Object* tra, float Radius, std::string_view guideName,
                      Action FinishCallBack, std::string_view isGuideName, bool IsReverse) {
    LogInfo("InitClick title{}", title);
    if (DataMgr::IsDoGame(isGuideName)) return LogInfo("引导 保存过 ");
    if (!tra) return LogError("The tutorial step {} has no target", guideName);
    if (!DataMgr::IsGuide() || !DataMgr::IsGuide2()) UIRoot::Instance().ShowGuidBreak([this] { BreakGuid(); });
    InitClick(title, tra->GetNode()->CanvasBounds().Center(), Radius, guideName, std::move(FinishCallBack), IsReverse);
    m_Target = tra->GetNode();
    PlaceTitle();
}

void Guide::OnUpdate() {
    if (!m_Target) return;
    const Vec2 centre = m_Target->CanvasBounds().Center();
    if (Distance(centre, m_TargetPos) > 1) AimAt(centre);
}

void Guide::ShowTitle(std::string_view title) const {
    Node* plate = m_text->GetNode()->Parent();
    plate->SetActive(!title.empty());
    if (title.empty()) return;
    m_text->SetText(LanguageManager::GetText(title));
    plate->SetSize({m_text->PreferredWidth() + 2 * kTitlePadding, plate->Size().y});
}

void Guide::ShowSpotlight() const {
    const MaterialRef& material = Get<Image>()->GetMaterial();
    Tweens::Kill(material.get());
    material->SetFloat("_Silder", kStageSize.x);
    Tweens::MaterialFloat(this, material, "_Silder", kSpotRadius, kStepSeconds);
}

void Guide::AimAt(Vec2 point) {
    m_TargetPos = point;
    Get<Image>()->GetMaterial()->SetVector("_Center", {point, 0, 0});
    mPos->SetAnchoredPosition(point);
    m_FingerTrans->SetScale(
        {point.x > kFingerLimit.x ? -1 : m_FingerTrans->Scale().x, point.y < kFingerLimit.y ? -1 : 1});
    PlaceTitle();
    MoveFinger();
}

Rect Guide::KeptClear() const {
    const Vec2 spot{kSpotRadius * 2};
    Rect clear = m_Target ? m_Target->CanvasBounds() : Rect::Around(m_TargetPos, spot);
    const Rect around = Rect::Around(m_TargetPos, spot);
    clear = clear.Including(around.min).Including(around.max);
    // The finger, wherever its bounce takes it.
    const Rect finger = m_FingerTrans->CanvasBounds();
    const Vec2 side = m_FingerTrans->Scale();
    for (const Vec2 offset : {kFingerRest * side, kFingerBounce * side}) {
        const Vec2 shift = m_TargetPos + offset - m_FingerTrans->AnchoredPosition();
        clear = clear.Including(finger.min + shift).Including(finger.max + shift);
    }
    return clear;
}

// Below, above, right or left of the target and the finger, on the stage, and over as few words as can be. Below
// comes first, as what a target shows to be read (a face, a screen) mostly stands above the place that takes the tap.
void Guide::PlaceTitle() const {
    Node* plate = m_text->GetNode()->Parent();
    const Vec2 half = plate->Size() / 2.f;
    const Vec2 low = -kStageSize / 2.f + half + kTitleMargin;
    const Vec2 high{-low.x, kStageSize.y / 2.f - half.y - kTitleTopMargin};
    const Rect clear = KeptClear();
    const Vec2 centre{std::clamp(m_TargetPos.x, low.x, high.x), std::clamp(m_TargetPos.y, low.y, high.y)};
    const float below = clear.min.y - kTitleGap - half.y, above = clear.max.y + kTitleGap + half.y;
    const Vec2 places[] = {{centre.x, below},
                           {centre.x, above},
                           {clear.max.x + kTitleGap + half.x, centre.y},
                           {clear.min.x - kTitleGap - half.x, centre.y}};

    // The place that hides the fewest words, then the least of the bag's other items; of those, the nearest to one of
    // the four. Below and above, the plate may slide sideways along its row, which often finds a gap beside the target.
    Vec2 best{centre.x, std::min(above, high.y)};
    std::tuple bestCost{std::numeric_limits<float>::infinity(), 0.f, 0.f};
    const auto consider = [&](Vec2 place, float slide) {
        if (place.x < low.x || place.x > high.x || place.y < low.y || place.y > high.y) return;
        const Rect rect = Rect::Around(place, plate->Size());
        const std::tuple cost{HiddenWords(rect, GetNode()), HiddenItems(rect, m_Target), slide};
        if (cost < bestCost) best = place, bestCost = cost;
    };
    for (int i = 0; i < 4; ++i) {
        consider(places[i], 0);
        if (i >= 2) continue;
        for (float x = low.x;; x = std::min(x + kTitleSlideStep, high.x)) {
            consider({x, places[i].y}, std::abs(x - centre.x));
            if (x >= high.x) break;
        }
    }
    plate->SetAnchoredPosition(best);
}

void Guide::MoveFinger() const {
    const Vec2 side = m_FingerTrans->Scale();
    Tweens::Kill(m_FingerTrans);
    Tweens::Move(m_FingerTrans, m_TargetPos + kFingerRest * side, kStepSeconds).OnComplete([this, side] {
        Tweens::Move(m_FingerTrans, m_TargetPos + kFingerBounce * side, kStepSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(kEndless, LoopType::Yoyo);
    });
}

void Guide::OnPointerClick(const PointerEvent& eventData) {
    if (Distance(eventData.LocalPosition(GetNode()), m_TargetPos) > kSpotRadius) return;
    for (Node* hit : Raycast(eventData.position)) {
        const GuideStep* step = hit->Get<GuideStep>();
        if (!step || !step->IsHaveStep(m_GuideName)) continue;
        // Neighbours may share the step, as the bag's slots do; only the one that holds the target, or lies in it,
        // counts, so that a tap on the edge of the spot cannot choose the item beside the one asked for.
        if (const Node* target = m_Target; target && !IsWithin(target, hit) && !IsWithin(hit, target)) continue;
        Complete();
        SendClick(hit, eventData);
        return;
    }
}

void Guide::Complete() {
    DataMgr::SaveDoGame(m_GuideName);
    const Action finished = std::move(m_FinishCallBack);
    Cancel();
    Run(finished);
}

void Guide::Cancel() {
    Tweens::Kill(m_FingerTrans);
    m_GuideName.clear();
    m_FinishCallBack = nullptr;
    SetActive(false);
}

void Guide::BreakGuid() {
    if (Window_CW* dialog = Window_CW::OpenWindow()) dialog->ShowGuidBreak([this] { SkipTutorial(); });
}

void Guide::SkipTutorial() {
    Cancel();
    UIRoot::Instance().CloseBreakButton();
    DataMgr::SaveDoGame(DataMgr::IsGuide() ? GameDataManager::NoviceGuide2 : GameDataManager::NoviceGuide);
    if (Window_Chat* chat = Window_Chat::FindWindow()) chat->ChatClose();
}

}  // namespace Hollowmere
