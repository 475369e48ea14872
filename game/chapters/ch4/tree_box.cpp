/*
 * Moves numbered pieces along two rows and between them, with the rules in a board that the lock
 * fills from its own state and asks before each slide. A swipe reaches the piece's item, which
 * hands its picture and slot to GraphSlide; a trigger press goes to GearAction, which turns the
 * disc. Both run a tween and change m_MyKey only when it completes, while m_isSliding or
 * m_isGearAction keeps other moves out. Each item's m_itemIndex must stay in step with m_MyKey,
 * since the next swipe is judged from it. Play is judged after a slide, not after a turn.
 */
#include "game/chapters/ch4/tree_box.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kTurnSeconds = 0.8f;
constexpr float kUpsideDown = 180;
constexpr float kSwipe = 5;
constexpr char kSound[] = "Puzzlewood";
constexpr int kPockets[2] = {2, 7};

}  // namespace

// The column test is needed because slots 4 and 5 are neighbours by number but lie in different
// rows. In orientation 0 a piece on 1 may enter slot 2 if it is free, while one on 6 may not enter
// 7. A `way` of 0 is refused too, as the slot then meets its own piece.
bool TreeBoxBoard::CanSlide(int slot, int way) const {
    if (!InRange(slots, slot) || slots[slot] == 0) return false;
    const int column = slot % kRow;
    if ((way < 0 && column == 0) || (way > 0 && column == kRow - 1)) return false;
    // The disc's slot that is not the pocket cannot be entered.
    const int to = slot + way;
    if (to == kPockets[1 - direction]) return false;
    return slots[to] == 0;
}

std::vector<TreeBoxBoard::Move> TreeBoxBoard::Moves() const {
    std::vector<Move> moves{{0, 0}};
    for (int slot = 0; slot < Count(slots); ++slot) {
        for (const int way : {-1, 1}) {
            if (CanSlide(slot, way)) moves.push_back({slot, way});
        }
    }
    return moves;
}

// A turn from orientation 0 with piece 4 in slot 2 leaves it in slot 7, and slot 2 empty, as long
// as the closed slot was empty to begin with. A refused slide leaves the slots alone but still
// clears isTurned.
void TreeBoxBoard::Play(const Move& move) {
    isTurned = move.way == 0;
    if (isTurned) {
        const int from = kPockets[direction];
        direction = 1 - direction;
        std::swap(slots[from], slots[kPockets[direction]]);
    } else if (CanSlide(move.slot, move.way)) {
        std::swap(slots[move.slot], slots[move.slot + move.way]);
    }
}

REGISTER_COMPONENT(C4TreeHGraphItem);
REGISTER_COMPONENT(C4TreeHBoxLock);
REGISTER_BOARD(C4TreeHBoxLock);

void C4TreeHGraphItem::Describe(Type<C4TreeHGraphItem>& type) {
    using Item = C4TreeHGraphItem;
    type.Field<&Item::gameLock>().Field<&Item::m_itemPoint>().Operation("SetBeginTouch", &Item::SetBeginTouch);
}

void C4TreeHGraphItem::OnBeginDrag(const PointerEvent& event) {
    m_isBeginTouch = true;
    m_IsEndTouch = true;
    m_touchPoint = event.CanvasPosition();
}

// Looks at the movement of one event, not the distance since the touch; 5 units or less either way
// is ignored. m_isBeginTouch is dropped before the call, so a swipe gives one slide until
// SetBeginTouch or a new drag arms it again.
void C4TreeHGraphItem::OnDrag(const PointerEvent& event) {
    if (!m_isBeginTouch || !gameLock) return;
    const float dx = event.CanvasDelta().x;
    if (dx <= kSwipe && dx >= -kSwipe) return;
    m_touchPoint = event.CanvasDelta();
    m_isBeginTouch = false;
    gameLock->GraphSlide(m_index, m_itemIndex, dx < 0);
}

void C4TreeHGraphItem::OnEndDrag(const PointerEvent&) {
    m_IsEndTouch = false;
}

// m_IsEndTouch is true while the drag lasts, so a slide that ends after the finger has lifted arms
// nothing.
void C4TreeHGraphItem::SetBeginTouch(Vec2 point) {
    m_touchPoint = point;
    if (m_IsEndTouch) m_isBeginTouch = true;
}

void C4TreeHBoxLock::Describe(Type<C4TreeHBoxLock>& type) {
    using Lock = C4TreeHBoxLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MyKey>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_Sprites>()
        .Field<&Lock::m_graphImage>()
        .Field<&Lock::m_graphActionImage>()
        .Field<&Lock::m_bgImage>()
        .Field<&Lock::m_ExcursionX>();
}

void C4TreeHBoxLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Length(m_MyKey, TreeBoxBoard::kSlots).Length(m_Key, TreeBoxBoard::kSlots).Set(m_graphActionImage);
    data.Set(m_bgImage).AtLeast(m_Triggers, 1);
    const auto occupied = [](const std::vector<int>& slots) {
        std::vector<bool> isOccupied;
        for (const int piece : slots) isOccupied.push_back(piece != 0);
        return isOccupied;
    };
    // PlacePieces puts each picture on that picture's own start point, so the solved look fits
    // only if the answer fills the same slots.
    data.That(m_Key, occupied(m_MyKey) == occupied(m_Key), "must hold pieces in the slots that the start does");
    data.That(m_MyKey, m_MyKey.size() < 8 || m_MyKey[kPockets[1]] == 0, "slot 7 must be empty at the start");
    data.Length(m_graphImage, static_cast<int>(std::ranges::count_if(m_MyKey, [](int piece) { return piece != 0; })));
    for (const auto* slots : {&m_MyKey, &m_Key}) {
        for (const int piece : *slots) {
            data.That(piece >= 0, "a slot holds 0 or a piece number");
            if (piece > 0) data.Below(m_Sprites, piece - 1, Count(m_Sprites));
        }
    }
    for (const Image* image : m_graphImage) {
        data.That(!image || image->GetNode()->Get<C4TreeHGraphItem>(), "each piece needs a C4TreeHGraphItem");
    }
    data.That(m_MyKey != m_Key, "the pieces start in the answer's order");
}

void C4TreeHBoxLock::CloseInit() {
    PlacePieces(m_MyKey, kUpsideDown);
    m_initKey = m_MyKey;
    LockBase::CloseInit();
}

// Pictures go to the occupied slots in order: with pieces in slots 0, 1 and 3, slot 3 gets picture
// 2. Piece numbers begin at 1, so piece 4 wears sprite 3.
void C4TreeHBoxLock::PlacePieces(const std::vector<int>& slots, float rotation) const {
    int image = 0;
    for (int slot = 0; slot < Count(slots); ++slot) {
        if (slots[slot] == 0 || !InRange(m_graphImage, image)) continue;
        Node* node = m_graphImage[image]->GetNode();
        C4TreeHGraphItem* item = node->Get<C4TreeHGraphItem>();
        StopPiece(node);
        node->SetLocalPosition(item->m_itemPoint);
        node->SetRotation(rotation);
        m_graphImage[image]->SetSprite(m_Sprites[slots[slot] - 1]);
        item->m_itemIndex = slot;
        item->m_index = image;
        item->m_Key = slots[slot];
        ++image;
    }
}

void C4TreeHBoxLock::OpenInit() {
    ShowSolved();
    LockBase::OpenInit();
}

// StopMoves must come first: it hangs a carried piece back under m_bgImage, and the positions that
// PlacePieces sets are relative to the parent.
void C4TreeHBoxLock::ShowSolved() {
    StopMoves();
    m_graphActionImage->GetNode()->SetRotation(0);
    PlacePieces(m_Key, 0);
    SetPiecesTouch(false);
}

void C4TreeHBoxLock::SetPiecesTouch(bool takesTouches) const {
    for (Image* image : m_graphImage) image->SetTakesTouches(takesTouches);
}

void C4TreeHBoxLock::SetDiscTouch(bool takesTouches) const {
    for (Image* trigger : m_Triggers) trigger->SetTakesTouches(takesTouches);
}

void C4TreeHBoxLock::StopMoves() {
    StopPiece(m_graphActionImage->GetNode());
    StopPieces(m_graphImage);
    if (m_Carried) m_Carried->SetParent(m_bgImage->GetNode());
    m_Carried = nullptr;
    m_isGearAction = m_isSliding = false;
}

void C4TreeHBoxLock::Btn_TriggerClick(int) {
    if (!IsPlayable() || m_isSliding) return;
    PlayEffect(kSound);
    GearAction();
}

// m_direction changes at once but m_MyKey only at the end; IsBusy keeps slides and resets out
// while the two disagree. From orientation 0, the piece on slot 2 rides as a child of the disc and
// ends on slot 7. With an empty pocket the disc turns alone.
void C4TreeHBoxLock::GearAction() {
    if (m_isGearAction) return;
    m_isGearAction = true;
    const int from = kPockets[m_direction];
    m_direction = 1 - m_direction;
    SetPiecesTouch(false);
    C4TreeHGraphItem* carried = nullptr;
    for (Image* image : m_graphImage) {
        C4TreeHGraphItem* item = image->GetNode()->Get<C4TreeHGraphItem>();
        if (item->m_itemIndex == from) carried = item;
    }
    Node* disc = m_graphActionImage->GetNode();
    if (carried) {
        m_Carried = carried->GetNode();
        m_Carried->SetParent(disc);
    }
    Tweens::RotateBy(disc, kUpsideDown, kTurnSeconds).OnComplete([this, carried, from] {
        if (carried) {
            m_Carried->SetParent(m_bgImage->GetNode());
            m_Carried = nullptr;
            carried->m_itemIndex = kPockets[m_direction];
        }
        std::swap(m_MyKey[from], m_MyKey[kPockets[m_direction]]);
        SetPiecesTouch(true);
        m_isGearAction = false;
    });
}

void C4TreeHBoxLock::GraphSlide(int index, int value, bool upDown) {
    if (!IsPlayable() || IsBusy() || !InRange(m_graphImage, index)) return;
    const int way = upDown ? -1 : 1;
    if (!Board().CanSlide(value, way)) return;
    PlayEffect(kSound);
    m_isSliding = true;
    SetPiecesTouch(false);
    SetDiscTouch(false);
    Node* node = m_graphImage[index]->GetNode();
    // A tween still running on the piece is finished first, so that the target is measured from
    // where it comes to rest.
    Tweens::Complete(node);
    const Vec2 to = node->LocalPosition() + Vec2(way * m_ExcursionX, 0);
    Tweens::MoveLocal(node, to, kSlideSeconds).OnComplete([this, node, value, way] {
        m_isSliding = false;
        C4TreeHGraphItem* item = node->Get<C4TreeHGraphItem>();
        item->SetBeginTouch(node->LocalPosition());
        std::swap(m_MyKey[value], m_MyKey[value + way]);
        item->m_itemIndex = value + way;
        SetPiecesTouch(true);
        SetDiscTouch(true);
        if (m_MyKey != m_Key) return;
        m_IsSkip = false;
        LockOpen();
    });
}

void C4TreeHBoxLock::LockOpen() {
    if (!CanOpen()) return;
    // Solved by play or skipped, the pieces take no more swipes.
    if (m_IsSkip) {
        ShowSolved();
    } else {
        SetPiecesTouch(false);
    }
    LockBase::LockOpen();
}

// Orientation, disc rotation and slots go back together, since CanSlide takes the open pocket from
// m_direction and the start layout belongs to orientation 0.
void C4TreeHBoxLock::LockReset() {
    if (IsBusy()) return;
    m_direction = 0;
    m_graphActionImage->GetNode()->SetRotation(0);
    m_MyKey = m_initKey;
    PlacePieces(m_MyKey, kUpsideDown);
}

}  // namespace Hollowmere
