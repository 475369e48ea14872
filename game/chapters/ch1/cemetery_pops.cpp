/*
 * Handles two pop-ups: a tombstone that takes items from the bag, and a tree with moths in flight.
 * Each moth has its own sequence in m_Flyseq, which starts the flight out, starts the flight back
 * and then calls FlayAction for a new round.
 */
#include "game/chapters/ch1/cemetery_pops.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/hotspots/item_slots.h"
#include "game/framework/hotspots/operation_item.h"

namespace Hollowmere {
namespace {

constexpr char kNameMended[] = "UseQNW_1YJSB_BlockAll";
constexpr char kBlocksMissing[] = "1_044";
constexpr float kShortestFlight = 3;
constexpr float kLongestFlight = 5;
constexpr float kIdleSeconds = 4;

}  // namespace

REGISTER_COMPONENT(M1CTombstonePop);
REGISTER_COMPONENT(M1CTreeHolePop);

void M1CTombstonePop::Describe(Type<M1CTombstonePop>& type) {
    type.Extends<BagPopBase>().Field<&M1CTombstonePop::m_Item>().Operation("OnClickUseItem",
                                                                           &M1CTombstonePop::OnClickUseItem);
}

void M1CTombstonePop::OnClickUseItem() {
    // The tip needs both a failed use and an unmended name, so taps after the mending stay quiet.
    if (!UseSelectedItem(m_Item) && !IsDo(kNameMended)) ShowMissingItemTip(kBlocksMissing);
}

void M1CTreeHolePop::Describe(Type<M1CTreeHolePop>& type) {
    using Hole = M1CTreeHolePop;
    type.Extends<BagPopBase>()
        .Field<&Hole::m_flyImage>()
        .Field<&Hole::m_movePoint>()
        .Field<&Hole::m_backPoint>()
        .Operation("FlayAction", &Hole::FlayAction)
        .Operation("FlyAction", &Hole::FlyAction);
}

void M1CTreeHolePop::Check(DataCheck& check) const {
    // Equal lengths let one index serve the pictures and both lists of points.
    check.Require(m_movePoint.size() == m_flyImage.size() && m_backPoint.size() == m_flyImage.size(),
                  "needs two points for each moth");
}

void M1CTreeHolePop::Init(const Strings& paramters) {
    BagPopBase::Init(paramters);
    if (HasBadData()) return;
    // Must come before the loop, because FlayAction ignores an index outside m_Flyseq.
    m_Flyseq.resize(m_flyImage.size());
    for (int i = 0; i < Count(m_flyImage); ++i) FlayAction(i);
}

void M1CTreeHolePop::FlayAction(int index) {
    if (!InRange(m_Flyseq, index)) return;
    // One draw serves both legs, so a round lasts twice that time: 3.5 gives 7 seconds. The next
    // round draws again.
    const float seconds = Random::Range(kShortestFlight, kLongestFlight);
    // Ends the earlier round, so that a repeated call doesn't leave two sequences steering the
    // same moth.
    m_Flyseq[index].Kill();
    m_Flyseq[index] = Sequence::Create(this)
                          .AppendCallback([=, this] { FlyMove(m_flyImage[index], m_movePoint[index], 1, seconds); })
                          .AppendInterval(seconds)
                          .AppendCallback([=, this] { FlyMove(m_flyImage[index], m_backPoint[index], -1, seconds); })
                          .AppendInterval(seconds)
                          .OnComplete([=, this] { FlayAction(index); });
}

void M1CTreeHolePop::FlyMove(const Image* moth, Vec2 point, float facing, float seconds) {
    if (!moth) return;
    // A facing of -1 mirrors the picture for the way back.
    moth->GetNode()->SetScale({facing, 1});
    Tweens::Move(moth, point, seconds).SetDrawRate(20);
}

void M1CTreeHolePop::FlyAction() {
    for (Tween& round : m_Flyseq) {
        round.Kill();
        // An idle wait takes the place of the round and, having no OnComplete, never leads to
        // another flight. A leg already begun is a tween of its own, which this Kill doesn't
        // address.
        round = Sequence::Create(this).AppendInterval(kIdleSeconds).SetLoops(kEndless);
    }
}

}  // namespace Hollowmere
