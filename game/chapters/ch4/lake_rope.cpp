/*
 * Lets the player drag knots joined by ropes and opens the lock on a release that leaves no rope
 * crossed. A knot hands its drag events to the lock, which moves it within its box and works out
 * the crossings anew. The rope pictures follow separately, each comparing its two knots' positions
 * with those last drawn. CloseInit ties the knots to the lock, so drags before it do nothing.
 */
#include "game/chapters/ch4/lake_rope.h"

#include <algorithm>
#include <cmath>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "game/flow/ui_root.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr int kKnots = 8;
// Bound on cross products, not on an angle, so it is in squared units of length.
constexpr float kParallel = 1;
constexpr int kUntangling = 1;  ///< the one variant whose rules are defined

}  // namespace

REGISTER_COMPONENT(C4LakeRopeItem);
REGISTER_COMPONENT(C4LakeRopeDrawLine);
REGISTER_COMPONENT(C4LakeRopeLock);

// Solves p0 + ua * d1 = q0 + ub * d2; the ropes meet when both shares lie in 0 to 1. For
// (0,0)-(10,0) and (5,-5)-(5,5), den is 100 and nb 50, so ua and ub are both 0.5 and they cross.
bool AreRopesCrossed(Vec2 p0, Vec2 p1, Vec2 q0, Vec2 q1) {
    const Vec2 d1 = p1 - p0, d2 = q1 - q0, e = q0 - p0;
    const float den = d1.x * d2.y - d1.y * d2.x;
    const float nb = d1.y * e.x - d1.x * e.y;
    // Near-parallel ropes are settled here, which also keeps the divisions below away from a den
    // near zero. A rope whose two knots coincide gives 0 for both values and counts as crossed.
    if (den >= -kParallel && den <= kParallel) return nb >= -kParallel && nb <= kParallel;
    const float ua = (e.x * d2.y - e.y * d2.x) / den, ub = nb / den;
    return ua >= 0 && ua <= 1 && ub >= 0 && ub <= 1;
}

void C4LakeRopeItem::Describe(Type<C4LakeRopeItem>& type) {
    using Item = C4LakeRopeItem;
    type.Field<&Item::m_MinPos>().Field<&Item::m_MaxPos>();
}

void C4LakeRopeItem::OnBeginDrag(const PointerEvent& /*event*/) {
    if (m_Lock) m_Lock->BeginDrag(*this);
}

void C4LakeRopeItem::OnDrag(const PointerEvent& event) {
    if (m_Lock) m_Lock->Drag(*this, event.delta);
}

void C4LakeRopeItem::OnEndDrag(const PointerEvent& /*event*/) {
    if (m_Lock) m_Lock->EndDrag();
}

void C4LakeRopeDrawLine::Describe(Type<C4LakeRopeDrawLine>& type) {
    using Rope = C4LakeRopeDrawLine;
    type.Field<&Rope::Point1>().Field<&Rope::Point2>().Field<&Rope::Line>().Field<&Rope::lineWidth>();
}

void C4LakeRopeDrawLine::OnStart() {
    if (!Line) return;
    Node* line = Line->GetNode();
    // With the pivot at the middle of the left edge, the picture grows and turns about Point1.
    line->SetPivot({0, 0.5f});
    line->SetScale(1);
    // Keeps the rope from catching touches meant for a knot beneath it.
    Line->SetTakesTouches(false);
    if (line != GetNode()) line->SetParent(GetNode());
    line->SetSize(Vec2(0));
}

double C4LakeRopeDrawLine::SecondsUntilDue() const {
    if (!Line || !Point1 || !Point2) return Time::kNeverDue;
    // An empty m_Drawn differs from any pair of positions, so the first drawing is always due. A
    // change of lineWidth alone is not noticed.
    return Time::DueWhile(m_Drawn != std::array{Point1->AnchoredPosition(), Point2->AnchoredPosition()});
}

void C4LakeRopeDrawLine::OnLateUpdate() {
    if (!Line || !Point1 || !Point2) return;
    m_Drawn = {Point1->AnchoredPosition(), Point2->AnchoredPosition()};
    Node* line = Line->GetNode();
    // Knots at (0,0) and (30,40) give a length of 50 and an angle of about 53 degrees.
    const Vec2 from = Point1->AnchoredPosition(), way = Point2->AnchoredPosition() - from;
    line->SetAnchoredPosition(from);
    line->SetSize({Length(way), lineWidth});
    line->SetRotation(Degrees(std::atan2(way.y, way.x)));
}

void C4LakeRopeLock::Describe(Engine::Type<C4LakeRopeLock>& type) {
    using Lock = C4LakeRopeLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_TriggerRect>()
        .Field<&Lock::Type>()
        .Field<&Lock::TypeLine>()
        .Field<&Lock::m_Sprite>();
}

void C4LakeRopeLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Length(m_Triggers, kKnots).Length(m_TriggerRect, kKnots).Length(TypeLine, Count(kRopes)).Length(m_Sprite, 2);
    for (const Image* knot : m_Triggers)
        data.That(m_Triggers, !knot || knot->Get<C4LakeRopeItem>(), "needs a C4LakeRopeItem on every knot");
}

void C4LakeRopeLock::CloseInit() {
    LockBase::CloseInit();
    for (int knot = 0; knot < Count(m_Triggers); ++knot) {
        C4LakeRopeItem* item = m_Triggers[knot]->Get<C4LakeRopeItem>();
        item->m_Lock = this;
        item->m_Index = knot;
    }
    // Emptied first, so that setting up again does not append a second set of positions.
    m_initTriggerVector2.clear();
    for (const Node* knot : m_TriggerRect) m_initTriggerVector2.push_back(knot->AnchoredPosition());
    UpdateCrossings();
}

void C4LakeRopeLock::OnEnable() {
    // UpdateCrossings reads knots 0 to 7 without a range check, so all eight must be there.
    if (!HasBadData() && Count(m_TriggerRect) == kKnots) UpdateCrossings();
}

void C4LakeRopeLock::UpdateCrossings() {
    for (int rope = 0; rope < Count(kRopes); ++rope) {
        const auto [a, b] = kRopes[rope];
        Type1Key[rope] = false;
        for (const auto& [c, d] : kRopes) {
            // Ropes with a common knot touch there, so they do not count; this also skips the rope
            // itself. Rope 0, between knots 0 and 1, is tested against seven of the twelve.
            if (c == a || c == b || d == a || d == b) continue;
            if (AreRopesCrossed(m_TriggerRect[a]->AnchoredPosition(), m_TriggerRect[b]->AnchoredPosition(),
                                m_TriggerRect[c]->AnchoredPosition(), m_TriggerRect[d]->AnchoredPosition())) {
                Type1Key[rope] = true;
                break;
            }
        }
    }
    // Other variants still get their crossings worked out, but their pictures stay as they are.
    if (Type != kUntangling) return;
    for (int rope = 0; rope < Count(kRopes); ++rope) TypeLine[rope]->SetSprite(m_Sprite[Type1Key[rope] ? 1 : 0]);
}

void C4LakeRopeLock::BeginDrag(C4LakeRopeItem& knot) {
    // A solved lock keeps its knots where they are.
    if (!IsPlayable()) return;
    m_DragItemTrans = knot.GetNode();
    m_DragItemTrans->SetSiblingIndex(m_DragItemTrans->Parent()->ChildCount() - 1);
}

void C4LakeRopeLock::Drag(C4LakeRopeItem& knot, Vec2 pointerDelta) {
    // Only the knot that began its drag last may move, and none after a reset has cleared
    // m_DragItemTrans.
    if (!IsPlayable() || m_DragItemTrans != knot.GetNode()) return;
    const Vec2 to = knot.GetNode()->LocalPosition() + pointerDelta / UIRoot::Instance().m_screenMovescale;
    // With the default box, scale 2 and x at 230, a pointer step of 40 leads to 250 and is held at
    // 240. std::clamp needs each minimum to be no greater than its maximum.
    knot.GetNode()->SetLocalPosition(
        {std::clamp(to.x, knot.m_MinPos.x, knot.m_MaxPos.x), std::clamp(to.y, knot.m_MinPos.y, knot.m_MaxPos.y)});
    UpdateCrossings();
}

void C4LakeRopeLock::EndDrag() {
    if (!IsPlayable() || !m_DragItemTrans) return;
    m_DragItemTrans = nullptr;
    // Judged on release only, from the crossings of the last update, so passing through an
    // untangled layout in mid-drag does not open the lock.
    if (Type == kUntangling && std::ranges::none_of(Type1Key, [](bool crossed) { return crossed; })) {
        m_IsSkip = false;
        LockOpen();
    }
}

void C4LakeRopeLock::LockReset() {
    if (!IsPlayable()) return;
    // Drops a drag in progress, so its further movement cannot shift the knots just put back.
    m_DragItemTrans = nullptr;
    for (int knot = 0; knot < Count(m_TriggerRect) && knot < Count(m_initTriggerVector2); ++knot)
        m_TriggerRect[knot]->SetAnchoredPosition(m_initTriggerVector2[knot]);
    UpdateCrossings();
}

}  // namespace Hollowmere
