/*
 * Runs the maze on three numbers kept in DataMgr: the compass direction, the right turns and the
 * wrong turns. Opening the compass at a crossing writes the direction, and OnClickCrossing
 * compares the chosen way with it, counts the turn and opens the next panel. OnClickBack clears
 * all three numbers. The cemetery asks IsMazePassed too, so the count of right turns must outlast
 * the maze.
 */
#include "game/chapters/ch1/compass_maze.h"

#include "engine/animation/animation_player.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr int kTurnsToPass = 3;
constexpr int kTurnsToGetLost = 3;
constexpr int kWays = 2;
constexpr int kNotRead = -1;
constexpr float kShadowFadeSeconds = 0.1f;
constexpr float kShadowPause = 6;
constexpr float kLostChatDelay = 1;
constexpr char kLostChat[] = "D1_030";
constexpr char kCompass[] = "QNW_1SYSB_Compass";

}  // namespace

REGISTER_COMPONENT(M1CCrosswisePanel);
REGISTER_COMPONENT(M1CCompassBagPop);

bool IsMazePassed() {
    return DataMgr::CompassCount() >= kTurnsToPass;
}

void M1CCrosswisePanel::Describe(Type<M1CCrosswisePanel>& type) {
    using Crossing = M1CCrosswisePanel;
    type.Extends<MPanelBase>()
        .Field<&Crossing::m_breakPanel>()
        .Field<&Crossing::m_redDorPanel>()
        .Field<&Crossing::m_cemeteryPanel>()
        .Field<&Crossing::m_shadowImage>()
        .Operation("OnClickCrossing", &Crossing::OnClickCrossing)
        .Operation("OnClickBack", &Crossing::OnClickBack);
}

void M1CCrosswisePanel::Check(DataCheck& check) const {
    check.Require(m_breakPanel && m_redDorPanel && m_cemeteryPanel,
                  "needs the next crossing and both ends of the maze");
}

void M1CCrosswisePanel::Init() {
    MPanelBase::Init();
    // One loop takes 0.1 + 0.1 + 6 = 6.2 seconds, nearly all of it with the shadow faded out.
    Sequence::Create(this)
        .Append(Tweens::Fade(m_shadowImage, 1, kShadowFadeSeconds))
        .Append(Tweens::Fade(m_shadowImage, 0, kShadowFadeSeconds))
        .AppendInterval(kShadowPause)
        .SetLoops(kEndless)
        .SetDrawRate(20);
}

void M1CCrosswisePanel::OnClickCrossing(int index) {
    if (HasBadData()) return;
    // After a right turn the direction is kNotRead, or -1, which matches no way numbered from 0;
    // going on without a new look then counts as wrong.
    if (index == DataMgr::CompassDirection()) {
        DataMgr::SetCompassCount(DataMgr::CompassCount() + 1);
        DataMgr::SetCompassDirection(kNotRead);
    } else {
        // Neither count clears the other, so turns needn't be right in a row: right, wrong, right,
        // wrong, right makes 3 against 2 and passes.
        DataMgr::SetPassByCount(DataMgr::PassByCount() + 1);
    }

    // Tested after the counting, so the third right turn itself leads out. The count isn't cleared
    // here, which is what keeps IsMazePassed true afterwards.
    if (IsMazePassed()) {
        Screen().TakeItem(kCompass);
        m_redDorPanel->Btn_Open();
    } else if (DataMgr::PassByCount() < kTurnsToGetLost) {
        m_breakPanel->Btn_Open();
    } else {
        // The third wrong turn makes PassByCount 3, which is no longer below the limit. Going back
        // clears the counts, so the next try starts from nothing.
        OnClickBack();
        Delay(kLostChatDelay, [] { Screen().StartChatReporting(kLostChat, {}, false); });
    }
}

void M1CCrosswisePanel::OnClickBack() {
    if (HasBadData()) return;
    DataMgr::SetCompassCount(0);
    DataMgr::SetCompassDirection(kNotRead);
    DataMgr::SetPassByCount(0);
    m_cemeteryPanel->Btn_Open();
}

void M1CCompassBagPop::Describe(Type<M1CCompassBagPop>& type) {
    type.Extends<BagPopBase>().Field<&M1CCompassBagPop::m_PanelName>().Field<&M1CCompassBagPop::m_AnimName>().Operation(
        "AnimEnd", &M1CCompassBagPop::AnimEnd);
}

void M1CCompassBagPop::Check(DataCheck& check) const {
    check.Require(Get<AnimationPlayer>() && Count(m_AnimName) == kWays, "needs a player with a clip for each way");
}

void M1CCompassBagPop::Init(const Strings& paramters) {
    BagPopBase::Init(paramters);
    m_anim = Get<AnimationPlayer>();
}

void M1CCompassBagPop::Open() {
    BagPopBase::Open();
    const MPanelBase* panel = MPanelBase::Current();
    // Away from the listed crossings the compass still opens, but plays no clip and leaves the
    // last direction as it was.
    if (HasBadData() || !panel || !Has(m_PanelName, panel->m_OperationName)) return;
    // The upper bound is left out of the draw, so this gives 0 or 1. The same number is saved and
    // picks the clip, which keeps what the player sees in step with what OnClickCrossing expects.
    const int direction = Random::Range(0, kWays);
    DataMgr::SetCompassDirection(direction);
    m_anim->Play(m_AnimName[direction]);
}

}  // namespace Hollowmere
