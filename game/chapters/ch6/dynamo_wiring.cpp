/*
 * Runs a plug board whose answer is shuffled at set-up, draws the wires, and shows the answer in a
 * separate close-up. Plugs hand their grabs, moves and drops to the lock, which alone moves them
 * and judges the whole board after each drop. The lock's key maps a plug's index to a socket's
 * index, and the close-up reads that same key to choose its pictures, so the lock's Init has to
 * run before the close-up has anything to show. The wires know nothing of the lock and only follow
 * the positions of two nodes.
 */
#include "game/chapters/ch6/dynamo_wiring.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {

REGISTER_COMPONENT(C6GDynamoItem);
REGISTER_COMPONENT(C6GDynamoLineLock);
REGISTER_COMPONENT(C6GDynamoDrawLine);
REGISTER_COMPONENT(M6LRHirschPop);

void C6GDynamoItem::Describe(Type<C6GDynamoItem>& type) {
    type.Field<&C6GDynamoItem::m_MinPos>().Field<&C6GDynamoItem::m_MaxPos>();
}

void C6GDynamoItem::Init(C6GDynamoLineLock* lock, int index) {
    m_Lock = lock;
    m_Index = index;
    DragBase::Init();
}

const LockBase* C6GDynamoItem::Owner() const {
    return m_Lock;
}

void C6GDynamoItem::Grab(const PointerEvent&) {
    m_Lock->DragBegin(this);
}

void C6GDynamoItem::Carry(const PointerEvent& eventData) {
    const Vec2 moved = Movement(eventData);
    m_Lock->DragMove(this, moved.x, moved.y);
}

void C6GDynamoItem::Drop() {
    m_Lock->DragEnd(this);
}

void C6GDynamoLineLock::Describe(Type<C6GDynamoLineLock>& type) {
    using Lock = C6GDynamoLineLock;
    type.Extends<LockBase>().Field<&Lock::m_Items>().Field<&Lock::m_ConnectTrans>().Field<&Lock::m_Scope>();
}

void C6GDynamoLineLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    // The key is a shuffle of the plug numbers used as socket numbers, so there must be exactly as
    // many sockets as plugs.
    data.AtLeast(m_Items, 1).Length(m_ConnectTrans, Count(m_Items)).Positive(m_Scope);
}

void C6GDynamoLineLock::Init(const Strings& itemName) {
    LockBase::Init(itemName);
    // Only the first call deals. A second one would append the start places again and draw a new
    // answer under plugs already moved.
    if (std::exchange(m_IsDealt, true) || HasBadData()) return;
    for (int plug = 0; plug < Count(m_Items); ++plug) {
        m_Items[plug]->Init(this, plug);
        m_InitPoint.push_back(m_Items[plug]->Position());
    }
    // Drawn even when the board is solved, so the stag's head always has an answer to show.
    m_Key.resize(m_Items.size());
    std::iota(m_Key.begin(), m_Key.end(), 0);
    Random::Shuffle(m_Key);
}

void C6GDynamoLineLock::DragBegin(C6GDynamoItem* plug) {
    m_DragItemTrans = plug;
    plug->GetNode()->MoveToFront();
}

void C6GDynamoLineLock::DragMove(C6GDynamoItem* plug, float dx, float dy) {
    if (!IsPlayable()) return;
    const Vec2 to = plug->Position() + Vec2(dx, dy);
    // Each axis is clamped on its own, so a plug held against one edge still slides along it.
    plug->SetPosition(
        {std::clamp(to.x, plug->m_MinPos.x, plug->m_MaxPos.x), std::clamp(to.y, plug->m_MinPos.y, plug->m_MaxPos.y)});
}

void C6GDynamoLineLock::DragEnd(C6GDynamoItem*) {
    m_DragItemTrans = nullptr;
    PlayEffect(kPlugSound);
    if (IsConnect()) LockOpen();
}

// The reach is strict: with a scope of 20, a socket 19 away on both axes counts and one exactly 20
// away does not. With the key {2, 0, 1}, plug 0 must find socket 2 first. As no socket appears
// twice in the key, testing each plug alone is enough to prove the whole board.
bool C6GDynamoLineLock::IsConnect() const {
    for (int plug = 0; plug < Count(m_Items); ++plug) {
        const Vec2 at = m_Items[plug]->Position();
        const auto socket = std::ranges::find_if(m_ConnectTrans, [&](const Node* place) {
            const Vec2 off = place->AnchoredPosition() - at;
            return std::abs(off.x) < static_cast<float>(m_Scope) && std::abs(off.y) < static_cast<float>(m_Scope);
        });
        if (socket == m_ConnectTrans.end() || socket - m_ConnectTrans.begin() != m_Key[plug]) return false;
    }
    return true;
}

void C6GDynamoLineLock::LockOpen() {
    if (!CanOpen()) return;
    // Solved by hand, the plugs stay where they were dropped, within reach of their sockets but
    // not snapped to them.
    if (m_IsSkip) {
        for (int plug = 0; plug < Count(m_Items); ++plug) m_Items[plug]->SetPosition(SocketPlace(m_Key[plug]));
    }
    LockBase::LockOpen();
}

void C6GDynamoLineLock::LockReset() {
    if (IsPlayable()) {
        for (int plug = 0; plug < Count(m_Items); ++plug) m_Items[plug]->SetPosition(m_InitPoint[plug]);
    }
    LockBase::LockReset();
}

void C6GDynamoDrawLine::Describe(Type<C6GDynamoDrawLine>& type) {
    using Wire = C6GDynamoDrawLine;
    type.Field<&Wire::Point1>().Field<&Wire::Point2>().Field<&Wire::Line>().Field<&Wire::lineWidth>();
}

void C6GDynamoDrawLine::OnStart() {
    if (!Line || !Point1 || !Point2) return;
    Node* wire = Line->GetNode();
    // With the pivot at the middle of its left edge, the wire starts exactly at its position, and
    // both its length and its rotation work outwards from there.
    wire->SetPivot({0, 0.5f});
    wire->SetScale(1);
    Line->SetTakesTouches(false);
    wire->SetParent(GetNode());
    wire->SetSize(Vec2(0));
    Draw();
}

void C6GDynamoDrawLine::OnUpdate() {
    if (!Line || !Point1 || !Point2) return;
    Draw();
}

double C6GDynamoDrawLine::SecondsUntilDue() const {
    if (!Line || !Point1 || !Point2) return Time::kNeverDue;
    // Before the first drawing m_Drawn is empty, and an empty optional differs from any value, so
    // the wire counts as due.
    return Time::DueWhile(m_Drawn != std::array{Point1->AnchoredPosition(), Point2->AnchoredPosition()});
}

// Ends at (0, 0) and (30, 40) give a wire 50 long, placed on the first and turned towards the
// second. The anchored positions are used unconverted, so both ends must be laid out in the same
// frame as the wire.
void C6GDynamoDrawLine::Draw() {
    Node* wire = Line->GetNode();
    const Vec2 from = Point1->AnchoredPosition();
    const Vec2 to = Point2->AnchoredPosition();
    m_Drawn = {from, to};
    wire->SetAnchoredPosition(from);
    wire->SetSize({Distance(from, to), lineWidth});
    wire->SetRotation(AngleOf(to - from));
}

void M6LRHirschPop::Describe(Type<M6LRHirschPop>& type) {
    using Pop = M6LRHirschPop;
    type.Extends<BagPopBase>().Field<&Pop::m_Lock>().Field<&Pop::m_Image>().Field<&Pop::m_Sprite>();
}

void M6LRHirschPop::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Set(m_Lock).AtLeast(m_Image, 1).Length(m_Sprite, Count(m_Image));
}

void M6LRHirschPop::Open() {
    if (!HasBadData()) {
        const std::vector<int>& key = m_Lock->Key();
        // The key's value picks the picture: with {2, 0, 1} the first image shows sprite 2.
        for (int plug = 0; plug < Count(m_Image) && plug < Count(key); ++plug)
            m_Image[plug]->SetSprite(m_Sprite[key[plug]]);
    }
    PopBase::Open();
}

}  // namespace Hollowmere
