/*
 * Turns taps on the things, the table and the pans into moves of a BalanceBoard and shows the
 * result on the pictures. The lasting state is in the items' locations and m_ChooseIndex; Tap
 * copies it to a board, plays there and carries back what changed. A tap that moved something goes
 * on to WeightAction, which swings the beam and opens the lock at the end of an even swing. A skip
 * takes another way: LockOpen lays out the known solution itself.
 */
#include "game/chapters/ch1/balance_lock.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr Color kChosen{50 / 255.f, 50 / 255.f, 50 / 255.f, 1};
constexpr float kSwingSeconds = 1;
constexpr float kTableRedrawDelay = 0.01f;
constexpr char kChooseFirst[] = "1_105";

}  // namespace

REGISTER_COMPONENT(M1MRBalanceItem);
REGISTER_COMPONENT(M1MRBalancePop);
REGISTER_BOARD(M1MRBalancePop);

void M1MRBalanceItem::Describe(Type<M1MRBalanceItem>& type) {
    type.Field<&M1MRBalanceItem::m_Weight>().Field<&M1MRBalanceItem::m_ItemImage>();
}

void M1MRBalanceItem::Check(DataCheck& check) const {
    check.Require(m_ItemImage && m_Weight > 0, "needs a picture and a weight");
}

// Notes where the picture stands, for InitItem to put back.
void M1MRBalanceItem::OnStart() {
    if (m_ItemImage) m_initPoint = m_ItemImage->GetNode()->AnchoredPosition();
}

void M1MRBalanceItem::ChooseItem() {
    m_ItemImage->SetColor(kChosen);
}
void M1MRBalanceItem::CancelChooseItem() {
    m_ItemImage->SetColor(kWhite);
}

void M1MRBalanceItem::InitItem() {
    m_ItemImage->GetNode()->SetAnchoredPosition(m_initPoint);
    m_ItemLocation = BalanceItemLocation::LocationTable;
    CancelChooseItem();
}

void M1MRBalancePop::Describe(Type<M1MRBalancePop>& type) {
    using Balance = M1MRBalancePop;
    type.Extends<LockBase>()
        .Field<&Balance::m_Item>()
        .Field<&Balance::m_middleImage>()
        .Field<&Balance::m_leftBalance>()
        .Field<&Balance::m_rightBalance>()
        .Field<&Balance::m_AddBalance>()
        .Operation("OnClickItem", &Balance::OnClickItem)
        .Operation("OnClickTable", &Balance::OnClickTable)
        .Operation("OnClickBalanceLeft", &Balance::OnClickBalanceLeft)
        .Operation("OnClickBalanceRight", &Balance::OnClickBalanceRight);
}

void M1MRBalancePop::Check(DataCheck& check) const {
    check.Require(m_middleImage && m_leftBalance && m_rightBalance, "needs a beam and two pans");
    check.Require(m_AddBalance.size() == 3, "m_AddBalance must be the table, the left pan and the right pan");
    const auto isUsable = [](const M1MRBalanceItem* item) { return item && item->m_ItemImage; };
    // Returning early keeps the sum below from reading a short list or a null thing.
    if (!check.Require(m_Item.size() == 3 && std::ranges::all_of(m_Item, isUsable), "needs three things to weigh"))
        return;
    // LockOpen relies on this sum when a skip puts the first two things on the left pan and the
    // third on the right.
    check.Require(m_Item[0]->m_Weight + m_Item[1]->m_Weight == m_Item[2]->m_Weight,
                  "the first two things must weigh as much as the third");
}

M1MRBalanceItem* M1MRBalancePop::TakeChosen() {
    if (m_ChooseIndex < 0) return nullptr;
    // The index is cleared in the same step that reads it, so a second call finds nothing chosen.
    M1MRBalanceItem* chosen = m_Item[std::exchange(m_ChooseIndex, -1)];
    chosen->CancelChooseItem();
    return chosen;
}

BalanceBoard M1MRBalancePop::Board() const {
    BalanceBoard board{.chosen = m_ChooseIndex};
    for (const M1MRBalanceItem* item : m_Item) {
        board.weights.push_back(item->m_Weight);
        // The cast needs BalanceItemLocation and BalanceBoard::Place to keep the same order:
        // table, left, right.
        board.places.push_back(static_cast<int>(item->m_ItemLocation));
    }
    return board;
}

BalanceBoard::Outcome M1MRBalancePop::Tap(BalanceBoard::Move move) {
    BalanceBoard board = Board();
    const BalanceBoard::Outcome outcome = board.Play(move);
    // The board has dropped the choice, so the tint must go too; this comes before the locations
    // change and applies to refused moves as well.
    if (m_ChooseIndex >= 0 && board.chosen < 0) TakeChosen();
    if (board.chosen >= 0) m_Item[m_ChooseIndex = board.chosen]->ChooseItem();
    // The thing that was chosen goes with a sound; one that makes room for it goes quietly.
    for (const bool isChosen : {true, false}) {
        for (int i = 0; i < Count(m_Item); ++i) {
            const auto place = static_cast<Location>(board.places[i]);
            // The first pass skips the tapped thing and the second takes only that one. With thing
            // 0 chosen on the table and thing 2 tapped on the left pan, move is 2: thing 0 goes to
            // the pan with a sound, then thing 2 to the table without one. When a place is tapped,
            // move is 3 or more and matches no thing, so the first pass does all the work.
            if (place == m_Item[i]->m_ItemLocation || (move == i) == isChosen) continue;
            isChosen ? SetItemLocation(m_Item[i], place) : Place(m_Item[i], place);
        }
    }
    return outcome;
}

void M1MRBalancePop::OnClickItem(int index) {
    if (!IsPlayable() || m_State != BalanceState::BalanceNone || !InRange(m_Item, index)) return;
    if (Tap(index) == BalanceBoard::Outcome::Moved) return WeightAction();
    PlayEffect(m_TriggersSound);
}

void M1MRBalancePop::OnClickTable() {
    if (!IsPlayable()) return;
    const BalanceBoard::Outcome outcome = Tap(Count(m_Item) + BalanceBoard::kTable);
    if (outcome == BalanceBoard::Outcome::Moved) return WeightAction();
    // A refusal, which here means that nothing was chosen, stays silent.
    if (outcome == BalanceBoard::Outcome::Unchose) Screen().PlayButtonEffect();
}

void M1MRBalancePop::OnClickPan(Location pan) {
    if (!IsPlayable()) return;
    // Read before Tap, which clears the choice even when the pan refuses the thing. The hint below
    // is thus kept for a tap with nothing chosen, and a full pan gives the button sound alone.
    const bool wasChosen = m_ChooseIndex >= 0;
    if (Tap(Count(m_Item) + static_cast<int>(pan)) == BalanceBoard::Outcome::Moved) return WeightAction();
    Screen().PlayButtonEffect();
    if (!wasChosen) ShowTop(kChooseFirst);
}

void M1MRBalancePop::Place(M1MRBalanceItem* item, Location location) const {
    item->m_ItemLocation = location;
    Node* picture = item->m_ItemImage->GetNode();
    picture->SetParent(m_AddBalance[static_cast<int>(location)], Keep::LocalPose);
    // Set after the change of parent, so that the zero counts from the new place and not from the
    // old one.
    picture->SetAnchoredPosition({0, 0});
}

void M1MRBalancePop::SetItemLocation(M1MRBalanceItem* item, Location location) {
    PlayEffect("Put");
    Place(item, location);
}

int M1MRBalancePop::GetItemWeight(Location location) const {
    return Board().Weight(static_cast<int>(location));
}

int M1MRBalancePop::GetItemCount(Location location) const {
    return Board().CountOn(static_cast<int>(location));
}

void M1MRBalancePop::StopSwinging() const {
    StopPieces(std::array{m_middleImage, m_leftBalance, m_rightBalance});
}

// The beam turns by the difference in weight and the pans by its opposite, which keeps the pans
// level as they hang from it. With 3 on the left and 1 on the right, the beam turns to 2 and the
// pans to -2.
void M1MRBalancePop::WeightAction() {
    const int left = GetItemWeight(Location::BalanceLeft), right = GetItemWeight(Location::BalanceRight);
    const auto tilt = static_cast<float>(left - right);
    // Only the latest weighing may open the lock.
    StopSwinging();
    for (const Image* pan : {m_leftBalance, m_rightBalance}) Tweens::Rotate(pan, -tilt, kSwingSeconds);
    // Whether the balance is even is settled now and kept for the end of the swing. An empty
    // balance also comes to rest level, but IsSolved wants weight on the right pan, so it doesn't
    // open.
    Tweens::Rotate(m_middleImage, tilt, kSwingSeconds).OnComplete([this, isEven = Board().IsSolved()] {
        if (!isEven) return;
        // The player has balanced the pans, so LockOpen must leave the things where they lie; the
        // third thing may as well be on the left.
        m_IsSkip = false;
        LockOpen();
    });
}

// Brings every thing back to the table and swings the beam level. The table is switched off only
// after it has received them, and comes on again after kTableRedrawDelay.
void M1MRBalancePop::LockReset() {
    TakeChosen();
    for (M1MRBalanceItem* item : m_Item) SetItemLocation(item, Location::LocationTable);
    Node* table = m_AddBalance.front();
    table->SetActive(false);
    Delay(kTableRedrawDelay, [table] { table->SetActive(true); });
    WeightAction();
}

void M1MRBalancePop::LockOpen() {
    if (!CanOpen()) return;
    TakeChosen();
    if (m_IsSkip) {
        // Clears both pans first, so the solution starts from an empty balance wherever the player
        // left the things.
        LockReset();
        SetItemLocation(m_Item[0], Location::BalanceLeft);
        SetItemLocation(m_Item[1], Location::BalanceLeft);
        SetItemLocation(m_Item[2], Location::BalanceRight);
        // LockReset has just begun a swing, which would go on turning the pieces after they are
        // set level below.
        StopSwinging();
        for (const Image* part : {m_middleImage, m_leftBalance, m_rightBalance}) part->GetNode()->SetRotation(0);
    }
    LockBase::LockOpen();
}

}  // namespace Hollowmere
