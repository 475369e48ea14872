/*
 * Runs a grilling game of three stages, in which a swinging pointer is stopped to add heat until
 * the total is exactly ten. Control goes from `OnClickRaw`, which lays the skewers, to
 * `OnClickRoast`, `OnUpdate` and `OnClickPointer`, then through `BarbecuePunching` and
 * `PunchingAction` to either another swing or `EndStage`. Too much heat in any stage sends the
 * player back to the raw skewers through `StartOver`; three finished stages lead to `LockOpen`.
 * Much of this happens in delayed callbacks, which check `IsPlayable` again because the lock may
 * have been opened meanwhile.
 */
#include "game/chapters/ch3/barbecue_lock.h"

#include <cmath>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr int kStages = 3;
constexpr int kDone = 10;
constexpr float kBurnAngle = 55;
constexpr int kSkipPrice = 3;
constexpr char kRules[] = "3_054";
constexpr char kBurntChat[] = "D3_014";
constexpr char kRawKey[] = "TouchQNW_3Street3_RawKebabs";
constexpr float kLayStep = 0.2f, kLaySeconds = 0.5f;
constexpr float kStopDelay = 1, kFlipSeconds = 1, kStageEnd = 2, kThrowSeconds = 0.5f;

}  // namespace

// Turns the stopping angle into heat, in steps `power` degrees wide around the target. With target
// 20 and power 10, stopping at 23 gives an offset of 3 and the full 10; at 35 the offset is 15 and
// the heat 10 - 20 / 10 = 8. Below the target the count starts again from 1: at 13 the offset is
// -7 and the heat 1, and at -10 it is -30 and the heat 1 + 2 = 3. An angle beyond 55 either way
// gives 11, which burns the meat whatever was there before.
int BarbecueHeat(float angle, float target, int power) {
    if (std::abs(angle) > kBurnAngle) return kDone + 1;
    // The cast drops the fraction towards zero, so with power 10 an offset from just above -6 to
    // just below 5 counts as a full hit.
    const int off = static_cast<int>(angle - target);
    const int base = off < -(power / 2) ? 1 : kDone;
    return base - (off + power / 2) / power;
}

REGISTER_COMPONENT(M3SBBQLock);

void M3SBBQLock::Describe(Type<M3SBBQLock>& type) {
    using Lock = M3SBBQLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_PointerImage>()
        .Field<&Lock::m_Speed>()
        .Field<&Lock::m_MaxAngle>()
        .Field<&Lock::m_CircleAngle>()
        .Field<&Lock::m_RawImages>()
        .Field<&Lock::m_BarbecueImage>()
        .Field<&Lock::m_CircleImage>()
        .Field<&Lock::m_GridironTrans>()
        .Field<&Lock::m_FireObject>()
        .Field<&Lock::m_HaemalImage>()
        .Field<&Lock::m_RoastObject>()
        .Field<&Lock::m_MaxHaemalHeight>()
        .Field<&Lock::m_HaemalHeight>()
        .Field<&Lock::m_BarbecueSprite>()
        .Field<&Lock::m_throwTrans>()
        .Field<&Lock::m_PasteObject>()
        .Field<&Lock::m_BiginBarbecueButton>()
        .Operation("OnClickRaw", &Lock::OnClickRaw)
        .Operation("OnClickRoast", &Lock::OnClickRoast)
        .Operation("OnClickPointer", &Lock::OnClickPointer);
}

void M3SBBQLock::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Length(m_Speed, kStages)
        .Length(m_CircleAngle, kStages)
        .Length(m_BarbecueImage, Count(m_RawImages))
        .Length(m_BarbecueSprite, 3)
        .That(m_PointerImage && m_CircleImage && m_GridironTrans && m_FireObject && m_HaemalImage && m_RoastObject &&
                  m_throwTrans && m_PasteObject && m_BiginBarbecueButton,
              "needs its pointer, target, grill, fire, bar, gauge, throw point, burnt mess and start button");
}

void M3SBBQLock::CloseInit() {
    LockBase::CloseInit();
    // The width in degrees of one heat step, as passed to `BarbecueHeat`.
    m_Power = 10;
    // `ThrowSkewers` moves the skewers away, and `StartOver` needs these points to lay them back.
    m_BarbecuePoint.clear();
    for (const Image* skewer : m_BarbecueImage) m_BarbecuePoint.push_back(skewer->GetNode()->AnchoredPosition());
}

void M3SBBQLock::Open() {
    LockBase::Open();
    // A solved barbecue offers no skip, whatever it was doing when it was solved.
    if (IsPlayable() && m_RoastObject->IsActive()) ShowSkip();
}

void M3SBBQLock::Close() {
    BagPopBase::Close();
    HiedSkip();
}

void M3SBBQLock::ShowSkip() {
    Screen().ShowSkip(false, kSkipPrice, [this] {
        // Marks the opening as a skip before `LockOpen` runs.
        SetIsSkip(true);
        LockOpen();
        HiedSkip();
    });
    Screen().ShowHowToPlay(kRules);
}

void M3SBBQLock::HiedSkip() {
    Screen().HideSkip(false);
    Screen().HideHowToPlay();
}

void M3SBBQLock::OnClickRaw() {
    if (!IsPlayable() || m_RoastState != RoastState::RoastNoNe) return;
    SaveDo(kRawKey);
    // Changed at once, so a second tap while the skewers are being laid does nothing.
    m_RoastState = RoastState::RoastRaw;
    for (int skewer = 0; skewer < Count(m_RawImages); ++skewer)
        Delay(kLayStep * static_cast<float>(skewer), [this, skewer] { RawMove(skewer); });
    // Counts from the last start, not the last arrival: with three skewers the fire and the button
    // appear at 0.6 seconds, while the third lands at 0.9.
    Delay(kLayStep * static_cast<float>(m_RawImages.size()), [this] {
        if (!IsPlayable()) return;
        m_FireObject->SetActive(true);
        m_BiginBarbecueButton->GetNode()->SetActive(true);
    });
}

// A copy makes the flight and the raw skewer stays where it is; the grill's own skewer becomes
// visible when the copy arrives and is destroyed.
void M3SBBQLock::RawMove(int index) {
    const Node* raw = m_RawImages[index]->GetNode();
    Node* copy = Clone(raw, m_GridironTrans);
    copy->SetAnchoredPosition(raw->AnchoredPosition());
    copy->SetScale(Vec2(1));
    PlayEffect("Put");
    Image* skewer = m_BarbecueImage[index];
    Tweens::MoveLocal(copy, skewer->GetNode()->LocalPosition(), kLaySeconds).OnComplete([copy, skewer] {
        Destroy(copy);
        skewer->SetAlpha(1);
    });
}

// Starts one swing of the current stage. The pointer's angle is not reset, so it goes on from
// where it last stopped.
void M3SBBQLock::OnClickRoast() {
    if (!IsPlayable() || m_RoastState != RoastState::RoastRaw || IsSwinging()) return;
    m_BiginBarbecueButton->GetNode()->SetActive(false);
    m_RoastObject->SetActive(true);
    m_SwingDir = Random::Range(0, 2) == 0 ? SwingDir::LEFT : SwingDir::RIGHT;
    m_CircleImage->SetRotation(static_cast<float>(m_CircleAngle[m_CurrIndex]));
    ShowSkip();
}

void M3SBBQLock::OnUpdate() {
    if (!IsSwinging()) return;
    // Speed is in degrees per second, with its own value for each stage.
    const float step = Time::Delta() * static_cast<float>(m_Speed[m_CurrIndex]);
    const float limit = static_cast<float>(m_MaxAngle);
    if (m_SwingDir == SwingDir::LEFT) {
        m_CurrentAngle -= step;
        // The turn takes effect on the next update, so the pointer may pass the limit by up to one
        // step.
        if (m_CurrentAngle < -limit) m_SwingDir = SwingDir::RIGHT;
    } else {
        m_CurrentAngle += step;
        if (m_CurrentAngle > limit) m_SwingDir = SwingDir::LEFT;
    }
    m_PointerImage->GetNode()->SetRotation(m_CurrentAngle);
    PlayEffectNoSuccession("Clock");
}

void M3SBBQLock::OnClickPointer() {
    if (!IsPlayable() || !IsSwinging()) return;
    Screen().StopEffect();
    PlayEffect("OvenStop");
    // Stopping the swing freezes `m_CurrentAngle`, so the delayed reading below sees the angle at
    // which the player tapped.
    m_SwingDir = SwingDir::NONE;
    // Touch stays blocked through the delay, the rising bar and any flip; it comes back in
    // `PunchingAction`, `EndStage` or `StartOver`.
    SetCanTouch(false);
    Delay(kStopDelay, [this] {
        if (!IsPlayable()) return;
        BarbecuePunching(BarbecueHeat(m_CurrentAngle, static_cast<float>(m_CircleAngle[m_CurrIndex]), m_Power));
    });
}

void M3SBBQLock::SetBar(float height) const {
    Node* bar = m_HaemalImage->GetNode();
    bar->SetSize(Vec2(bar->Size().x, height));
}

void M3SBBQLock::BarbecuePunching(int heat) {
    SetCanTouch(false);
    m_RoastObject->SetActive(false);
    Screen().HideSkip(false);
    Screen().HideReset(false);
    Screen().HideHowToPlay();
    // Heat adds up over the swings of a stage, and only a sum of exactly ten succeeds: 4 and then
    // 6 finishes it, while 4 and then 8 burns.
    m_Firepower += heat;
    MeatState state = MeatState::MeatRaw;
    float target = m_HaemalHeight / kDone * static_cast<float>(m_Firepower);
    if (m_Firepower > kDone) {
        state = MeatState::MeatPlaster;
        target = m_MaxHaemalHeight;
        // Any overshoot is cut to 11, which `PunchingAction` still reads as burnt.
        m_Firepower = kDone + 1;
    } else if (m_Firepower == kDone) {
        // Finishing the first stage leaves the meat looking raw; the second and third give the
        // ripe sprite.
        state = m_CurrIndex == 0 ? MeatState::MeatRaw : MeatState::MeatRipe;
        target = m_HaemalHeight;
    }
    PlayEffect("Rise");
    Node* bar = m_HaemalImage->GetNode();
    // The bar's time grows with the heat added: 4 takes 0.8 seconds and 10 takes 2.
    const float seconds = static_cast<float>(heat) / kDone * 2;
    Tweens::Size(bar, Vec2(bar->Size().x, target), seconds).OnComplete([this, state] { PunchingAction(state); });
}

void M3SBBQLock::PunchingAction(MeatState state) {
    if (!IsPlayable()) return;
    // Not done yet: the bar keeps its height, and another swing in the same stage adds to it.
    if (m_Firepower < kDone) {
        SetCanTouch(true);
        m_BiginBarbecueButton->GetNode()->SetActive(true);
        return;
    }
    const bool isBurnt = m_Firepower > kDone;
    if (isBurnt) {
        m_PasteObject->SetActive(true);
        PlayEffect("Boom2");
    } else {
        PlayEffect("Correct");
    }
    for (Image* skewer : m_BarbecueImage) PunchingBarbecue(skewer, state);
    // The two halves of a flip take a second each, so the stage ends as the flips do.
    Delay(kStageEnd, [this, isBurnt] { EndStage(isBurnt); });
}

void M3SBBQLock::PunchingBarbecue(Image* skewer, MeatState state) {
    Node* node = skewer->GetNode();
    // The skewer narrows to a fifth of its width, changes its sprite there, and widens again
    // mirrored, which looks like turning it over.
    Tweens::ScaleX(node, static_cast<float>(m_turnScale) * 0.2f, kFlipSeconds).OnComplete([this, skewer, state] {
        skewer->SetSprite(m_BarbecueSprite[static_cast<int>(state)]);
        m_turnScale = -m_turnScale;
        Tweens::ScaleX(skewer->GetNode(), static_cast<float>(m_turnScale), kFlipSeconds);
    });
}

void M3SBBQLock::ThrowSkewers() {
    for (Image* skewer : m_BarbecueImage)
        Tweens::MoveLocal(skewer->GetNode(), m_throwTrans->LocalPosition(), kThrowSeconds);
}

void M3SBBQLock::EndStage(bool isBurnt) {
    if (!IsPlayable()) return;
    // The heat and the bar start from zero in each stage, whether the last one succeeded or burnt.
    m_Firepower = 0;
    SetBar(0);
    if (!isBurnt) {
        // The skewers stay on the grill between stages; only the target angle and the speed change
        // with the index.
        if (++m_CurrIndex < kStages) {
            SetCanTouch(true);
            m_BiginBarbecueButton->GetNode()->SetActive(true);
            return;
        }
        ThrowSkewers();
        Delay(kThrowSeconds, [this] {
            SetCanTouch(true);
            m_IsSkip = false;
            LockOpen();
            // Refused until a step elsewhere is done, it is a plate to grill again from the raw skewers.
            if (IsPlayable()) StartOver(false);
        });
        return;
    }
    ThrowSkewers();
    // Waits for the throw to end, so the skewers are not hidden and put back in mid-flight.
    Delay(kThrowSeconds, [this] { StartOver(true); });
}

void M3SBBQLock::StartOver(bool isBurnt) {
    if (!IsPlayable()) return;
    m_CurrIndex = 0;
    m_turnScale = 1;
    for (int skewer = 0; skewer < Count(m_BarbecueImage); ++skewer) {
        Image* image = m_BarbecueImage[skewer];
        Node* node = image->GetNode();
        // Stops any motion first, as a running tween would overwrite the scale and position set
        // below.
        StopPiece(node);
        node->SetScale(Vec2(1));
        image->SetSprite(m_BarbecueSprite[static_cast<int>(MeatState::MeatRaw)]);
        // Hidden until `RawMove` lays the skewer again.
        image->SetAlpha(0);
        node->SetAnchoredPosition(m_BarbecuePoint[skewer]);
    }
    m_FireObject->SetActive(false);
    // Lets `OnClickRaw` accept a tap again, which is the only way back into the game from here.
    m_RoastState = RoastState::RoastNoNe;
    SetCanTouch(true);
    if (isBurnt) StartChat(kBurntChat, {}, false);
}

void M3SBBQLock::LockOpen() {
    if (!CanOpen()) return;
    // A skip can come in mid-swing, so the pointer is stopped and the gauge hidden here, and touch
    // is given back in case a stop had blocked it.
    m_SwingDir = SwingDir::NONE;
    m_RoastObject->SetActive(false);
    HiedSkip();
    SetCanTouch(true);
    LockBase::LockOpen();
}

}  // namespace Hollowmere
