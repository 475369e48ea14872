#include "game/chapters/ch3/street.h"

#include <algorithm>
#include <cmath>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr float kFanTurnSeconds = 0.3f, kTyreTurnSeconds = 0.1f;
constexpr float kCarDelay = 1, kCarSeconds = 3;
constexpr float kBubbleSeconds = 0.5f, kStep = 0.5f, kLinger = 2;
constexpr char kUsedTip[] = "603";
constexpr char kWantsTip[] = "3_035";
constexpr char kMeetingChat[] = "D3_006";
constexpr char kBarbecueKey[] = "M3SBBQLock";
constexpr char kNegotiation[] = "D3_019";
constexpr char kWon[] = "D3_026";

/// A fan's four blades turn a third of a turn a step, so that each step reads as a twelfth of a turn forward, in the
/// pictures of Bram's breath.
constexpr float kFanDraws = 10;
/// The tyres' spin as the car pulls out: a turn takes six frames, so that a step at the fans' rate would stand still.
constexpr float kTyreDraws = 15;
/// A fan slid out of sight shows nothing; a picture now and then is all that it asks for.
constexpr float kUnseenSpinDraws = 0.25f;

/// Ambient: drawn at a steady rate of its own, as the HUD's bag light is.
Tween SpinForever(const Node* node, float seconds, float drawRate) {
    return Tweens::RotateBy(node, 360, seconds)
        .SetEase(Ease::Linear)
        .SetLoops(kEndless, LoopType::Incremental)
        .SetDrawRate(drawRate);
}

}  // namespace

REGISTER_COMPONENT(QNWC3Street);

void QNWC3Street::Describe(Type<QNWC3Street>& type) {
    using Street = QNWC3Street;
    type.Extends<MSlidePanelBase>()
        .Field<&Street::m_FanImage>()
        .Field<&Street::m_PauperImage>()
        .Field<&Street::m_PauperSprite>()
        .Field<&Street::m_TipBarbecueImage>()
        .Field<&Street::m_GrabImage>()
        .Field<&Street::m_TyresImage>()
        .Field<&Street::m_BeggarItem>()
        .Field<&Street::m_Negotiate1Item>()
        .Field<&Street::m_CarAwayCall>()
        .Operation("MoveCar", &Street::MoveCar)
        .Operation("OnClickPauper", &Street::OnClickPauper)
        .Operation("Negotiate1", &Street::Negotiate1);
}

void QNWC3Street::Init() {
    MSlidePanelBase::Init();
    for (const Node* fan : m_FanImage) m_FanTurns.push_back(SpinForever(fan, kFanTurnSeconds, kFanDraws));
}

void QNWC3Street::OnUpdate() {
    // Slid out of sight, the fans go on turning unseen, so that they stand as they would have when they come back.
    for (std::size_t i = 0; i < m_FanTurns.size() && i < m_FanImage.size(); ++i) {
        if (m_FanTurns[i] && m_FanImage[i])
            m_FanTurns[i].SetDrawRate(IsTurningOffStage(m_FanImage[i]) ? kUnseenSpinDraws : kFanDraws);
    }
}

double QNWC3Street::SecondsUntilDue() const {
    return Time::kNeverDue;
}

void QNWC3Street::MoveCar() {
    Delay(kCarDelay, [this] {
        for (const Node* tyre : m_TyresImage) SpinForever(tyre, kTyreTurnSeconds, kTyreDraws);
    });
    if (!m_CarAwayCall.IsEmpty()) {
        SetCanTouch(false);
        Delay(kCarDelay + kCarSeconds, [this] {
            SetCanTouch(true);
            m_CarAwayCall.Invoke();
        });
    }
    if (!m_ScrollRect || !m_ScrollRect->scrollRect) return;
    Node* content = m_ScrollRect->scrollRect->Content();
    const float x = std::round(kStageSize.x / 2) - content->Size().x / 2;
    Tweens::MoveLocalX(content, x, kCarSeconds);
}

void QNWC3Street::Pose(int pose) const {
    if (m_PauperImage && InRange(m_PauperSprite, pose)) m_PauperImage->SetSprite(m_PauperSprite[pose]);
}

void QNWC3Street::OnClickPauper() {
    if (m_BeggarItem && m_BeggarItem->IsDone()) return ShowTop(kUsedTip);
    if (m_BeggarItem && Screen().IsSelected(m_BeggarItem->m_SelectItem.m_ItemName))
        return m_BeggarItem->OnPointerClick(true);
    if (StartChat(kMeetingChat, {}, true)) return;
    if (IsDo(kBarbecueKey)) return ShowTop(kWantsTip);
    if (m_IsBeggarAction) return;
    React();
}

void QNWC3Street::Negotiate1() {
    Negotiate({.paragraph = kNegotiation, .won = kWon, .prize = m_Negotiate1Item});
}

void QNWC3Street::React() {
    m_IsBeggarAction = true;
    ShowTop(kWantsTip);
    Pose(0);
    Tweens::Scale(m_TipBarbecueImage, 1, kBubbleSeconds).OnComplete([this] {
        if (Random::Range(0, 2) == 0) {
            Pose(2);
            for (int step = 0; step < 4; ++step) {
                Delay(kStep * static_cast<float>(step), [this, step] { m_GrabImage->SetAlpha(step % 2 == 0 ? 1 : 0); });
            }
            Delay(kStep * 4 + kLinger, [this] { EndReaction(); });
        } else {
            Pose(1);
            Delay(kStep, [this] { Pose(0); });
            Delay(kStep * 2, [this] { Pose(1); });
            Delay(kStep * 3 + kLinger, [this] { EndReaction(); });
        }
    });
}

void QNWC3Street::EndReaction() {
    m_IsBeggarAction = false;
    Tweens::Scale(m_TipBarbecueImage, 0, kBubbleSeconds);
}

}  // namespace Hollowmere
