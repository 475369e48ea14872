/*
 * Runs the lighthouse rooms: clamps that sway without end, a desk that starts its recharge item by
 * itself, and a scene at a window that plays until it is saved as done. The scene passes from Open
 * through AfterFirstTalk to Escape by delays and callbacks, with touch shut off except during the
 * first talk. Its key is saved near the end of Escape, and later openings then show just the
 * broken glass.
 */
#include "game/chapters/ch3/lighthouse_rooms.h"

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr float kSwayDegrees = 5;
constexpr float kSwaySeconds = 1;
/// The coats and clamps swing five degrees a second, half a degree a picture at this rate.
constexpr float kSwayDraws = 10;
constexpr char kTapeKey[] = "UseQNW_3DT2A_Tape";
constexpr char kBatteryKey[] = "UseQNW_3HA_Battery2";

constexpr char kTowerMusic[] = "AnimP3_2Tower";
constexpr char kAfterMusic[] = "P3_2";
constexpr char kDuringTalk[] = "D3_027";
constexpr char kAfterTalk[] = "D3_024";
constexpr float kBob = 3;
constexpr float kBobSeconds = 1;
constexpr float kBobDraws = 15;  ///< she drifts slowly
constexpr float kShakeSeconds = 0.5f;
constexpr float kPulseDelay = 1, kPulseSeconds = 0.2f;
constexpr float kTalkDelay = 3;
constexpr float kFadeSeconds = 1;
constexpr float kEscapeDelay = 1;
constexpr Vec2 kWindowPoint{180, -42};
constexpr float kGlassFallY = -60;

}  // namespace

REGISTER_COMPONENT(M3LighthousePanel);
REGISTER_COMPONENT(M3LighthouseDeskPop);
REGISTER_COMPONENT(M3Lighthouse3Panel);

// The first leg stands apart so that the endless one starts at kBob and swings between 3 and -3; a
// single loop from the resting place would swing to one side of it.
void HoverAtWindow(Node* figure) {
    Tweens::MoveY(figure, kBob, kBobSeconds).SetDrawRate(kBobDraws).OnComplete([figure] {
        Tweens::MoveY(figure, -kBob, kBobSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(kEndless, LoopType::Yoyo)
            .SetDrawRate(kBobDraws);
    });
}

// Counts the legs down, odd ones to `scale` and even ones to 1. Three legs go large, normal, large
// in 0.6 seconds and then run `done`, so the room is left enlarged. `legs` must not be negative,
// as the recursion stops at exactly 0.
void PulseRoom(Node* background, float scale, int legs, Action done) {
    if (legs == 0) return Run(done);
    // The callback runs after this call has returned, so it holds copies.
    Tweens::Scale(background, legs % 2 == 1 ? scale : 1.f, kPulseSeconds).OnComplete([=, done = std::move(done)] {
        PulseRoom(background, scale, legs - 1, done);
    });
}

void M3LighthousePanel::Describe(Type<M3LighthousePanel>& type) {
    type.Extends<MPanelBase>().Field<&M3LighthousePanel::m_clampImage>();
}

void M3LighthousePanel::Init() {
    MPanelBase::Init();
    for (Image* clamp : m_clampImage) {
        if (!clamp) continue;
        Tweens::RotateBy(clamp, kSwayDegrees, kSwaySeconds).SetLoops(kEndless, LoopType::Yoyo).SetDrawRate(kSwayDraws);
    }
}

void M3LighthouseDeskPop::Describe(Type<M3LighthouseDeskPop>& type) {
    type.Extends<BagPopBase>().Field<&M3LighthouseDeskPop::m_rechargeItem>();
}

void M3LighthouseDeskPop::Check(DataCheck& check) const {
    FieldCheck(check, *this).Set(m_rechargeItem);
}

void M3LighthouseDeskPop::Open() {
    BagPopBase::Open();
    // The data test comes first because m_rechargeItem is used at the end of the line. Until the
    // item is done, each opening with both keys set clicks it again.
    if (HasBadData() || !IsDo(kTapeKey) || !IsDo(kBatteryKey) || m_rechargeItem->IsDone()) return;
    m_rechargeItem->OnPointerClick(true);
}

void M3Lighthouse3Panel::Describe(Type<M3Lighthouse3Panel>& type) {
    using Panel = M3Lighthouse3Panel;
    type.Extends<MPanelBase>()
        .Field<&Panel::m_Cg>()
        .Field<&Panel::m_WomanMoveTrans>()
        .Field<&Panel::m_Callus>()
        .Field<&Panel::m_Patient>()
        .Field<&Panel::m_ManShadow>()
        .Field<&Panel::m_GlassBad>()
        .Field<&Panel::m_BgTrans>()
        .Field<&Panel::m_RunWoman>()
        .Field<&Panel::m_AmplifyScale>();
}

// Three panes are required because Open and Escape reach them by number, 0 to 2.
void M3Lighthouse3Panel::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Set(m_Cg)
        .Set(m_WomanMoveTrans)
        .Set(m_Callus)
        .Set(m_Patient)
        .Set(m_ManShadow)
        .Length(m_GlassBad, 3)
        .Set(m_BgTrans)
        .Set(m_RunWoman);
}

void M3Lighthouse3Panel::Open() {
    MPanelBase::Open();
    if (HasBadData()) return;
    if (IsDo(kPlayedKey)) {
        // Pane 0 is the one that stays in the window; Escape drops the other two and fades them
        // out.
        m_GlassBad[0]->SetAlpha(1);
        return;
    }
    // Once a visit: a second opening while it plays starts nothing.
    if (std::exchange(m_IsPlaying, true)) return;
    PlayBGM(kTowerMusic);
    HoverAtWindow(m_WomanMoveTrans);
    m_Cg->SetActive(true);
    m_Patient->SetAlpha(0);
    m_Callus->SetAlpha(0);
    SetCanUITouch(false);
    Screen().Shake(kShakeSeconds);
    PlayEffect("Terror2");
    // The pulses run from 1 to 1.6 seconds, so they are over before the talk starts at 3.
    Delay(kPulseDelay, [this] { PulseRoom(m_BgTrans, m_AmplifyScale, 3, [this] { PlayEffect("Absorb"); }); });
    Delay(kTalkDelay, [this] {
        SetCanUITouch(true);
        // When the talk does not start, its callback is replaced by a direct call; otherwise the
        // scene would stop here.
        if (!StartChat(
                kDuringTalk, [this] { AfterFirstTalk(); }, false))
            AfterFirstTalk();
    });
}

void M3Lighthouse3Panel::AfterFirstTalk() {
    SetCanUITouch(false);
    Tweens::Fade(m_ManShadow, 0, kFadeSeconds);
    Tweens::Fade(m_Callus, 1, kFadeSeconds).OnComplete([this] { m_Patient->SetAlpha(1); });
    Delay(kEscapeDelay, [this] { Escape(); });
}

void M3Lighthouse3Panel::Escape() {
    // A figure without a CanvasGroup skips her fade, and the escape begins with the running woman.
    auto* woman = m_WomanMoveTrans->Get<CanvasGroup>();
    Sequence escape = Sequence::Create(this);
    if (woman) escape.Append(Tweens::Fade(woman, 0, 0.5f));
    escape.Append(Tweens::Fade(m_RunWoman, 1, 0.5f));
    escape.AppendCallback([this] { PlayEffect("GlassBroken"); });
    escape.Append(Tweens::MoveLocal(m_RunWoman, kWindowPoint, 1));
    escape.Join(Tweens::Scale(m_RunWoman, 0.5f, 1));
    escape.AppendCallback([this] {
        for (Image* glass : m_GlassBad) glass->SetAlpha(1);
    });
    // Both panes start to fall together, one for half a second and one for a full second; the
    // pause follows the longer.
    escape.Append(Tweens::MoveLocalY(m_GlassBad[1], kGlassFallY, 0.5f));
    escape.Join(Tweens::Fade(m_GlassBad[1], 0, 0.5f));
    escape.Join(Tweens::MoveLocalY(m_GlassBad[2], kGlassFallY, 1));
    escape.Join(Tweens::Fade(m_GlassBad[2], 0, 1));
    escape.AppendInterval(1);
    escape.AppendCallback([this] {
        // Saved only now, so a scene cut short earlier is not marked as played.
        SaveDo(kPlayedKey);
        m_Cg->SetActive(false);
        SetCanUITouch(true);
        // PulseRoom left the background enlarged, and this brings it back to 1 before the closing
        // talk. The music changes after that talk, or at once when it does not start.
        Tweens::Scale(m_BgTrans, 1, PopMgr::m_PanelMoveTimes).OnComplete([this] {
            m_IsPlaying = false;
            if (!StartChat(
                    kAfterTalk, [this] { PlayBGM(kAfterMusic); }, false))
                PlayBGM(kAfterMusic);
        });
    });
}

}  // namespace Hollowmere
