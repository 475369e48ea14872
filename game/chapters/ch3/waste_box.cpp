/*
 * Runs a sliding-token puzzle in two layers: a plain board that works out free neighbours, legal
 * moves and the win, and a lock component that turns taps into moves and slides the pictures. The
 * lock keeps the live arrangement in `m_MyKey` and builds a fresh board from it whenever it needs
 * a rule. A tap goes through `Btn_TriggerClick` to `ChooseItem` or `ChooseOther` and may end in
 * `DoMove`, which changes the data at once while the picture is still sliding. `LockReset` relies
 * on the start arrangement and positions that `CloseInit` records.
 */
#include "game/chapters/ch3/waste_box.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr float kMarkSeconds = 1;
constexpr float kSlideSeconds = 0.2f;
constexpr char kSlideSound[] = "Puzzlewood";
constexpr char kBoxedInTip[] = "3_00_2";

// Both orders pass: for first 2 and second 3, the slots may hold 2 and 3 or 3 and 2, but not 2
// twice. The indices are read unchecked, so the caller makes sure that they exist.
bool HoldsPair(const std::vector<int>& tokens, int a, int b, int first, int second) {
    return (tokens[a] == first && tokens[b] == second) || (tokens[a] == second && tokens[b] == first);
}

}  // namespace

std::vector<std::vector<int>> WasteBoxBoard::Paths(const std::vector<std::string>& written) {
    std::vector<std::vector<int>> paths;
    for (const std::string& digits : written) {
        std::vector<int>& slot = paths.emplace_back();
        // One character stands for one slot: "135" gives the neighbours 1, 3 and 5, and slot 10
        // cannot be written.
        for (const char digit : digits) slot.push_back(digit - '0');
    }
    return paths;
}

std::vector<int> WasteBoxBoard::FreeNeighbours(int slot) const {
    std::vector<int> free;
    for (const int next : paths[slot]) {
        // A path that leads off the board counts as blocked, and a negative token means an empty
        // slot.
        if (InRange(tokens, next) && tokens[next] < 0) free.push_back(next);
    }
    return free;
}

bool WasteBoxBoard::IsSolved() const {
    // Slot 6 is the highest one read, so the size is tested before either pair.
    return tokens.size() > 6 && HoldsPair(tokens, 1, 5, 2, 3) && HoldsPair(tokens, 2, 6, 0, 1);
}

std::vector<WasteBoxBoard::Move> WasteBoxBoard::Moves() const {
    std::vector<Move> moves;
    for (int slot = 0; slot < Count(tokens); ++slot) {
        if (tokens[slot] < 0) continue;
        for (const int to : FreeNeighbours(slot)) moves.push_back({slot, to});
    }
    return moves;
}

REGISTER_COMPONENT(M3SWasteBoxLock);
REGISTER_BOARD(M3SWasteBoxLock);

void M3SWasteBoxLock::Describe(Type<M3SWasteBoxLock>& type) {
    using Lock = M3SWasteBoxLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MyKey>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_moveTrigger>()
        .Field<&Lock::m_mainMoveTrigger>()
        .Field<&Lock::m_buttonSprite>()
        .Field<&Lock::m_moveIndex>();
}

void M3SWasteBoxLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    const int slots = Count(m_Triggers);
    data.Length(m_MyKey, slots).Length(m_Key, slots).Length(m_moveIndex, slots);
    data.That(slots > 6 && slots <= 10, "needs 7 to 10 slots, which the win test and the one-digit paths allow");
    data.That(m_buttonSprite.size() >= m_moveTrigger.size(), "needs a picture for each token");
    data.That(m_mainMoveTrigger.size() <= m_moveTrigger.size(), "mirrors at most every token");
    // An empty slot's -1 passes, as only the upper bound is tested.
    for (const int token : m_MyKey) data.That(token < Count(m_moveTrigger), "names a token that has no picture");
    for (const std::string& digits : m_moveIndex) {
        data.That(std::ranges::all_of(digits, [slots](char digit) { return digit >= '0' && digit - '0' < slots; }),
                  "names a slot that is not there");
    }
    for (const Image* slot : m_Triggers) data.That(!slot || slot->GetNode()->Find("move"), "needs a child \"move\"");
    for (const Node* token : m_moveTrigger) data.That(!token || token->Find("choose"), "needs a child \"choose\"");
}

std::vector<Node*> M3SWasteBoxLock::Pictures(int token) const {
    std::vector<Node*> pictures{m_moveTrigger[token]};
    // The mirror list may be shorter than the token list; a token beyond its end has a single
    // picture.
    if (InRange(m_mainMoveTrigger, token)) pictures.push_back(m_mainMoveTrigger[token]);
    return pictures;
}

void M3SWasteBoxLock::PlaceToken(int token, int slot) {
    // Slot and token may hang under different parents, so the slot's place is converted into the
    // space of the token's parent. The mirror takes the same local position under its own parent.
    const Vec2 at = UIPointConvert(m_Triggers[slot]->GetNode(), m_moveTrigger[token]->Parent());
    for (Node* picture : Pictures(token)) {
        StopPiece(picture);
        picture->SetLocalPosition(at);
        if (Image* image = picture->Get<Image>()) image->SetSprite(m_buttonSprite[token]);
    }
}

void M3SWasteBoxLock::CloseInit() {
    // Saved before the reset below, which copies `m_initKey` back into `m_MyKey` and moves the
    // pictures to `m_initPoint`. A token that starts in no slot keeps the point (0, 0).
    m_initKey = m_MyKey;
    m_initPoint.assign(m_moveTrigger.size(), Vec2(0));
    for (int slot = 0; slot < Count(m_MyKey); ++slot) {
        const int token = m_MyKey[slot];
        if (token < 0) continue;
        PlaceToken(token, slot);
        m_initPoint[token] = m_moveTrigger[token]->LocalPosition();
    }
    LockBase::CloseInit();
    LockReset();
    // The reset's own sound is not for the player.
    Screen().StopEffect();
}

void M3SWasteBoxLock::OpenInit() {
    LockBase::OpenInit();
    KeyComplete();
}

void M3SWasteBoxLock::KeyComplete() {
    for (int slot = 0; slot < Count(m_Key); ++slot) {
        // Moves pictures alone; `m_MyKey` keeps the arrangement that was reached.
        if (m_Key[slot] >= 0) PlaceToken(m_Key[slot], slot);
    }
}

void M3SWasteBoxLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (!IsPlayable() || !InRange(m_MyKey, index)) return;
    m_ChooseIndex < 0 ? ChooseItem(index) : ChooseOther(index);
}

void M3SWasteBoxLock::ChooseItem(int slot) {
    if (m_MyKey[slot] < 0) return;
    m_ToMoveIndex = Board().FreeNeighbours(slot);
    if (m_ToMoveIndex.empty()) return ShowTop(kBoxedInTip);
    // Set before `DoMove`, which finds the token to slide through it.
    m_ChooseIndex = slot;
    if (m_ToMoveIndex.size() == 1) return DoMove(m_ToMoveIndex[0]);
    Tweens::Fade(m_moveTrigger[m_MyKey[slot]]->Find<Image>("choose"), 1, kMarkSeconds);
    for (const int next : m_ToMoveIndex)
        Tweens::Fade(m_Triggers[next]->GetNode()->Find<Image>("move"), 1, kMarkSeconds);
}

void M3SWasteBoxLock::ChooseOther(int slot) {
    // With a token chosen, an empty slot is either a marked goal or a way to call the choice off.
    if (m_MyKey[slot] < 0) {
        if (std::ranges::find(m_ToMoveIndex, slot) != m_ToMoveIndex.end()) return DoMove(slot);
        return CancelChoose();
    }
    // Kept aside because `CancelChoose` clears `m_ChooseIndex`. Tapping the chosen token again
    // just unmarks it; tapping another token chooses that one instead.
    const int chosen = m_ChooseIndex;
    CancelChoose();
    if (slot != chosen) ChooseItem(slot);
}

void M3SWasteBoxLock::CancelChoose() {
    for (const Node* token : m_moveTrigger) Tweens::Fade(token->Find<Image>("choose"), 0, kMarkSeconds);
    for (const Image* slot : m_Triggers) Tweens::Fade(slot->GetNode()->Find<Image>("move"), 0, kMarkSeconds);
    m_ChooseIndex = -1;
}

void M3SWasteBoxLock::DoMove(int slot) {
    PlayEffect(kSlideSound);
    const int token = m_MyKey[m_ChooseIndex];
    const Vec2 to = UIPointConvert(m_Triggers[slot]->GetNode(), m_moveTrigger[token]->Parent());
    for (Node* picture : Pictures(token)) {
        // A slide still under way is finished first, so the new one starts from a slot and not
        // from halfway.
        Tweens::Complete(picture);
        Tweens::MoveLocal(picture, to, kSlideSeconds);
    }
    // The swap needs `m_ChooseIndex`, so it comes before `CancelChoose` sets that to -1.
    std::swap(m_MyKey[slot], m_MyKey[m_ChooseIndex]);
    CancelChoose();
    if (!Board().IsSolved()) return;
    // A win by play may differ from `m_Key`, since the pairs count either way round; with the skip
    // flag off, `LockOpen` leaves the tokens where the player put them.
    m_IsSkip = false;
    LockOpen();
}

void M3SWasteBoxLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) KeyComplete();
    LockBase::LockOpen();
}

void M3SWasteBoxLock::LockReset() {
    LockBase::LockReset();
    CancelChoose();
    m_MyKey = m_initKey;
    for (int token = 0; token < Count(m_moveTrigger); ++token) {
        for (Node* picture : Pictures(token)) {
            StopPiece(picture);
            picture->SetLocalPosition(m_initPoint[token]);
        }
    }
}

}  // namespace Hollowmere
