#include "game/chapters/ch1/corridor.h"

#include "engine/animation/animation_player.h"
#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/stage.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr char kFirstPartOver[] = "M1P1Over";
constexpr int kLights = 3;
constexpr float kFlickerSeconds = 0.1f;
constexpr float kFlickerDrawRate = 15;
constexpr float kFadeSeconds = 1;
/// The prompt to slide the corridor, dimmed under a close-up where it cannot be followed, needs few pictures; the
/// close-ups' own motion and the lights' flicker, at 15 a second, share them.
constexpr float kCoveredPromptDraws = 5;

}  // namespace

REGISTER_COMPONENT(M1CCorridorPanel);

void M1CCorridorPanel::Describe(Type<M1CCorridorPanel>& type) {
    using Corridor = M1CCorridorPanel;
    type.Extends<MSlidePanelBase>()
        .Field<&Corridor::m_LightImage>()
        .Field<&Corridor::m_CgAnim>()
        .Field<&Corridor::m_BooksBase>()
        .Operation("InP2", &Corridor::InP2)
        .Operation("CGEnd", &Corridor::CGEnd)
        .Operation("InBooksBase", &Corridor::InBooksBase);
}

void M1CCorridorPanel::Check(DataCheck& check) const {
    check.Require(m_CgAnim && m_BooksBase, "needs its cut scene and the room it leads to");
}

void M1CCorridorPanel::Init() {
    MSlidePanelBase::Init();
    const Action middle = [this] { Flicker(true); };
    const Action outer = [this] { Flicker(false); };
    Sequence::Create(this)
        .AppendInterval(6.1f)
        .AppendCallback(middle)
        .AppendInterval(0.1f)
        .AppendCallback(outer)
        .AppendInterval(0.2f)
        .AppendCallback(middle)
        .AppendInterval(0.1f)
        .AppendCallback(outer)
        .AppendInterval(1)
        .SetLoops(kEndless)
        .SetDrawRate(kFlickerDrawRate);
}

void M1CCorridorPanel::OnUpdate() {
    if (!m_handeItem) return;
    if (auto* prompt = m_handeItem->GetNode()->Get<AnimationPlayer>())
        prompt->SetSlowRate(PopMgr::Instance().GetTopPop() ? kCoveredPromptDraws : 0);
}

double M1CCorridorPanel::SecondsUntilDue() const {
    return Time::kNeverDue;
}

void M1CCorridorPanel::Flicker(bool isMiddleLit) const {
    if (Count(m_LightImage) < kLights || Has(m_LightImage, nullptr)) return;
    // The lights glow across the whole stage, so each picture of a fade draws the stage again, and beneath a close-up
    // the veil and the board with it. There, dimmed, a switch in one picture looks as a tenth of a second's fade does.
    const bool isCovered = PopMgr::Instance().GetTopPop() != nullptr;
    for (int i = 0; i < kLights; ++i) {
        const float alpha = (i == 1) == isMiddleLit ? 1 : 0;
        if (isCovered) {
            Extension::SetAlpha(m_LightImage[i], alpha);
        } else {
            Extension::ShowAlpha(m_LightImage[i], kFlickerSeconds, alpha).SetDrawRate(kFlickerDrawRate);
        }
    }
}

void M1CCorridorPanel::InP2() {
    if (HasBadData()) return;
    if (IsDo(kFirstPartOver)) return InBooksBase();
    Screen().ShowBlack(kFadeSeconds, [this] {
        Screen().HideBlack(0);
        Screen().ShowUI(false);
        m_CgAnim->SetActive(true);
        HideTopText();
        PlayBGM("AnimP1_1End");
    });
}

void M1CCorridorPanel::CGEnd() {
    SaveDo(kFirstPartOver);
    InBooksBase();
    Delay(kFadeSeconds, [] { Screen().ShowUI(true); });
}

void M1CCorridorPanel::InBooksBase() {
    if (HasBadData()) return;
    m_BooksBase->Btn_Open();
    PlayBGM("P1_2");
}

}  // namespace Hollowmere
