/*
 * Keeps a panel's sign scrolling and starts its negotiation. The scroll begins with the panel's
 * `Init` and then loops by itself, while the negotiation is registered as an operation and runs
 * when that is called. Both do nothing while the panel's data is bad.
 */
#include "game/chapters/ch2/cybercafe.h"

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

/// The sign's letters step along as a shop's lit sign does, about five units a step: each step draws the sign and
/// what stands over it again.
constexpr float kSignDrawRate = 15;
constexpr char kNegotiation[] = "D2_019";
constexpr char kWon[] = "D2_026";
constexpr char kPlayerTwo[] = "D2_027";
constexpr char kInsideMusic[] = "P2_2";
constexpr float kSignStartX = 160, kSignEndX = -200;
// The way from 160 to -200 is 360 units, so the sign moves 72 units a second, or 4.8 a draw at 15
// draws a second.
constexpr float kSignSeconds = 5;

}  // namespace

REGISTER_COMPONENT(M2CybercafePanel);

void M2CybercafePanel::Describe(Type<M2CybercafePanel>& type) {
    using Cafe = M2CybercafePanel;
    type.Extends<MPanelBase>()
        .Field<&Cafe::m_Negotiate1Item>()
        .Field<&Cafe::m_PlateText>()
        .Operation("TextAction", &Cafe::TextAction)
        .Operation("Negotiate1", &Cafe::Negotiate1);
}

void M2CybercafePanel::Check(DataCheck& check) const {
    MPanelBase::Check(check);
    check.Require(m_Negotiate1Item && m_PlateText, "needs the hotspot that the negotiation completes, and its sign");
}

void M2CybercafePanel::Init() {
    MPanelBase::Init();
    TextAction();
}

void M2CybercafePanel::TextAction() {
    if (HasBadData()) return;
    const Text* sign = m_PlateText;
    // The scroll has no end of its own, so an earlier one is killed first; otherwise a second call
    // would leave two sequences moving the same sign.
    Tweens::Kill(sign);
    // The second move takes no time, so the sign jumps back to the right instead of sliding back
    // through view.
    Sequence::Create(sign)
        .Append(Tweens::MoveLocalX(sign, kSignEndX, kSignSeconds).SetEase(Ease::Linear).SetDrawRate(kSignDrawRate))
        .Append(Tweens::MoveLocalX(sign, kSignStartX, 0))
        .SetLoops(kEndless);
}

void M2CybercafePanel::Negotiate1() {
    if (HasBadData()) return;
    // The music change is handed over as a callback, so it belongs to the prize and not to the
    // start of the talk.
    Negotiate({.paragraph = kNegotiation,
               .won = kWon,
               .prize = m_Negotiate1Item,
               .handOver = kPlayerTwo,
               .afterPrize = [this] { PlayBGM(kInsideMusic); }});
}

}  // namespace Hollowmere
