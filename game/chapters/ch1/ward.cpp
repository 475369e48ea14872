#include "game/chapters/ch1/ward.h"

#include <algorithm>

#include "core/sdk/channel.h"
#include "engine/animation/animation_player.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/time/delay.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/animation/anim_base.h"
#include "game/framework/hotspots/item_slots.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kCutSceneSeen[] = "M1CWardCG";
constexpr char kFirstWords[] = "D1_002";
constexpr char kFrameLacksPieces[] = "1_086";
constexpr char kNextStrike[] = "NextStrike";
/// A lazy turn of four blades: 24 degrees a picture reads as turning, and the lightning shares its pictures.
constexpr float kHalfTurnSeconds = 0.75f;
constexpr float kFanDraws = 10;
/// Off the stage the fan shows nothing; a picture now and then is all that it asks for.
constexpr float kUnseenFanDraws = 0.25f;
/// A flash beyond the windows, dimmed under a close-up, needs few pictures there; the fan's pictures share them.
constexpr float kCoveredLightningDraws = 5;
/// Lets the chapter open its HUD and start its music, which the cut scene then replaces.
constexpr float kCutSceneDelay = 0.1f;
constexpr float kFadeSeconds = 1;
constexpr int kShortestLull = 8, kLongestLull = 14;

}  // namespace

REGISTER_COMPONENT(M1CWardPanel);
REGISTER_COMPONENT(M1CWardFramePop);

void M1CWardPanel::Describe(Type<M1CWardPanel>& type) {
    using Ward = M1CWardPanel;
    type.Extends<MPanelBase>()
        .Field<&Ward::m_LightningAnim>()
        .Field<&Ward::m_LightningAnim2>()
        .Field<&Ward::m_CgAnim>()
        .Field<&Ward::m_FanImage>()
        .Operation("CGEnd", &Ward::CGEnd);
}

void M1CWardPanel::Check(DataCheck& check) const {
    check.Require(m_LightningAnim && m_LightningAnim2 && m_CgAnim && m_FanImage,
                  "needs two lightnings, its cut scene and its fan");
}

void M1CWardPanel::Init() {
    MPanelBase::Init();
    m_FanTurn = Tweens::RotateBy(m_FanImage, -180, kHalfTurnSeconds)
                    .SetEase(Ease::Linear)
                    .SetLoops(kEndless)
                    .SetDrawRate(kFanDraws);
}

void M1CWardPanel::OnUpdate() {
    // It goes on turning unseen, so that it stands as it would have when it comes back.
    if (m_FanTurn) m_FanTurn.SetDrawRate(IsTurningOffStage(m_FanImage->GetNode()) ? kUnseenFanDraws : kFanDraws);
    const float lightningDraws = PopMgr::Instance().GetTopPop() ? kCoveredLightningDraws : 0;
    for (const AnimBase* lightning : {m_LightningAnim, m_LightningAnim2}) {
        if (auto* flash = lightning ? lightning->GetNode()->Get<AnimationPlayer>() : nullptr)
            flash->SetSlowRate(lightningDraws);
    }
}

double M1CWardPanel::SecondsUntilDue() const {
    return Time::kNeverDue;
}

void M1CWardPanel::Open() {
    MPanelBase::Open();
    if (HasBadData()) return;
    if (V_SDK::Tools::Channel() == V_SDK::ChannelID::KWZ) SaveDo(kCutSceneSeen);
    if (IsDo(kCutSceneSeen)) return BeginPlay();

    m_CgAnim->SetActive(true);
    HideTopText();
    Delay(kCutSceneDelay, [this] {
        Screen().ShowUI(false);
        PlayBGM("AnimP1_1Start");
    });
}

void M1CWardPanel::CGEnd() {
    Screen().ShowBlack(0, [this] {
        m_CgAnim->SetActive(false);
        Screen().HideBlack(kFadeSeconds, [this] {
            Screen().ShowUI(true);
            SaveDo(kCutSceneSeen);
            PlayBGM("P1_1");
            BeginPlay();
        });
    });
}

void M1CWardPanel::BeginPlay() {
    PlayLightning();
    PlayLightning2();
    Screen().StartChatReporting(kFirstWords);
}

void M1CWardPanel::Strike(AnimBase* lightning) {
    CancelCalls(lightning, kNextStrike);
    lightning->PlayAnim([this, lightning] {
        const int lull = Random::Range(kShortestLull, kLongestLull + 1);
        CallLater(lightning, kNextStrike, static_cast<float>(lull), [this, lightning] { Strike(lightning); });
    });
}

void M1CWardFramePop::Describe(Type<M1CWardFramePop>& type) {
    type.Extends<BagPopBase>().Field<&M1CWardFramePop::m_UseItemAnim>().Operation("OnClickFragment",
                                                                                  &M1CWardFramePop::OnClickFragment);
}

void M1CWardFramePop::OnClickFragment() {
    FitSelectedItem(m_UseItemAnim, kFrameLacksPieces);
}

}  // namespace Hollowmere
