/*
 * Slides strips of switches and compares how many are on at each position with what the key asks
 * for. A press goes from the lock's Btn_Move to the strip's, which changes the slot indices at
 * once and lets the pictures follow by tween, so the lock judges a move before its pictures
 * arrive. Lock and strip each keep an isMoveOk flag: the strip clears both as a slide starts and
 * sets both when the leaving picture lands. WoodStrips plays the same rules without pictures,
 * keeping a shift for each strip. CloseInit has to hand the strips their lock before they will
 * move.
 */
#include "game/chapters/ch4/wood_switch.h"

#include <algorithm>
#include <numeric>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kFirstX = -198.4f;
constexpr float kMoveSeconds = 0.3f;
constexpr char kMoveSound[] = "Puzzlewood";
constexpr Color kOn{1, 1, 1, 1}, kOff{0, 0, 0, 0};

}  // namespace

REGISTER_COMPONENT(C4WoodSwitchItem);
REGISTER_BOARD(C4WoodSwitchLock);

std::vector<WoodStrips::Move> WoodStrips::Moves() const {
    // A move is just the index of the strip to slide, since strips slide one way only.
    std::vector<Move> moves(strips.size());
    std::iota(moves.begin(), moves.end(), 0);
    return moves;
}

// Positions here run from 0. A strip {0, 0, 1, 0, 1} with shift 4 has its switches on at positions
// 1 and 3: position 1 reads from (1 - 4) % 5 = -3, plus 5 is 2, and position 3 reads from -1 + 5 =
// 4. Adding kPositions is needed because the remainder of a negative number is negative in C++.
std::vector<int> WoodStrips::Counts() const {
    std::vector<int> counts(goal.size(), 0);
    for (int strip = 0; strip < Count(strips); ++strip) {
        for (int position = 0; position < Count(counts); ++position) {
            // Sliding right, a position shows the switch from as many places to its left.
            const int from = ((position - shifts[strip]) % kPositions + kPositions) % kPositions;
            // A place beyond the end of a short strip counts as off.
            if (from < Count(strips[strip]) && strips[strip][from] >= 1) ++counts[position];
        }
    }
    return counts;
}
REGISTER_COMPONENT(C4WoodSwitchCol);
REGISTER_COMPONENT(C4WoodSwitchLock);

void C4WoodSwitchItem::Describe(Type<C4WoodSwitchItem>& type) {
    using Item = C4WoodSwitchItem;
    type.Field<&Item::index>().Field<&Item::vaule>().Field<&Item::IsShow>();
}

void C4WoodSwitchCol::Describe(Type<C4WoodSwitchCol>& type) {
    using Col = C4WoodSwitchCol;
    type.Field<&Col::m_Images>().Field<&Col::m_initKey>().Field<&Col::m_Width>();
}

void C4WoodSwitchCol::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Length(m_Images, kSlots).Length(m_initKey, kSlots);
    // Init, GetById, Btn_Move and Reset use the item of every picture without testing for it.
    for (const Image* image : m_Images)
        data.That(m_Images, !image || image->Get<C4WoodSwitchItem>(), "needs a C4WoodSwitchItem on every picture");
}

float C4WoodSwitchCol::XOf(int slot) const {
    // With a width of 66, slot 0 stands at -198.4, slot 1 at -132.4 and slot 5 at 131.6.
    return static_cast<float>(slot) * m_Width + kFirstX;
}

// Sets states and alpha but leaves the pictures where they stand; only Reset puts them back on
// their slots.
void C4WoodSwitchCol::Init(C4WoodSwitchLock* lock) {
    c4WoodSwitchLock = lock;
    for (int slot = 0; slot < Count(m_Images); ++slot) {
        C4WoodSwitchItem* item = m_Images[slot]->Get<C4WoodSwitchItem>();
        item->index = slot;
        item->IsShow = m_initKey[slot] == 1;
        m_Images[slot]->SetAlpha(m_initKey[slot] != 0 ? 1 : 0);
    }
}

// Looks for the item's present index, not its place in m_Images: after one slide m_Images[0]
// answers to slot 1 and m_Images[5] to slot 0.
C4WoodSwitchItem* C4WoodSwitchCol::GetById(int slot) const {
    for (const Image* image : m_Images) {
        C4WoodSwitchItem* item = image->Get<C4WoodSwitchItem>();
        if (item->index == slot) return item;
    }
    return nullptr;
}

void C4WoodSwitchCol::Btn_Move() {
    // The slide's target is worked out from where the picture is now, so a second slide begun
    // halfway would leave the pictures off their slots.
    if (!isMoveOk || !c4WoodSwitchLock) return;
    isMoveOk = false;
    c4WoodSwitchLock->SetMoveOk(false);
    Image* leaving = nullptr;
    for (Image* image : m_Images) {
        C4WoodSwitchItem* item = image->Get<C4WoodSwitchItem>();
        Node* node = image->GetNode();
        // The indices are always 0 to 5, each once, so exactly one picture reaches 6 in a slide
        // and wraps to 0. Its completion alone ends the move for the whole strip.
        const bool isLeaving = ++item->index == kSlots;
        Tween move = Tweens::MoveX(node, node->AnchoredPosition().x + m_Width, kMoveSeconds);
        if (isLeaving) {
            item->index = 0;
            leaving = image;
            move.OnComplete([this, node] {
                // The leaving picture has slid one width past the last slot and now jumps back to
                // the left edge, to wait as slot 0.
                node->SetAnchoredPosition({kFirstX, 0});
                isMoveOk = true;
                c4WoodSwitchLock->SetMoveOk(true);
            });
        }
    }
    // The picture coming in as the first position takes the switch that left the last.
    C4WoodSwitchItem* first = GetById(1);
    if (leaving && first) {
        // Without this the picture would come in with an old state. From the key {1, 0, 0, 1, 0,
        // 1}, the first slide sends picture 5, which is on, to the left edge; the second brings it
        // in at slot 1 while picture 4, which is off, leaves, so picture 5 must turn off.
        first->IsShow = leaving->Get<C4WoodSwitchItem>()->IsShow;
        first->Get<Image>()->SetColor(leaving->GetColor());
    }
}

void C4WoodSwitchCol::Reset() {
    for (int slot = 0; slot < Count(m_Images); ++slot) {
        Image* image = m_Images[slot];
        // A slide still running would carry the picture away from the slot it is put back on.
        LockBase::StopPiece(image->GetNode());
        C4WoodSwitchItem* item = image->Get<C4WoodSwitchItem>();
        item->index = slot;
        item->IsShow = m_initKey[slot] >= 1;
        image->SetColor(item->IsShow ? kOn : kOff);
        image->GetNode()->SetAnchoredPosition({XOf(slot), 0});
    }
    isMoveOk = true;
}

void C4WoodSwitchLock::Describe(Type<C4WoodSwitchLock>& type) {
    using Lock = C4WoodSwitchLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_GameCol>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_Lights>()
        .Field<&Lock::m_LightSprite>()
        .Operation("Btn_Move", &Lock::Btn_Move);
}

void C4WoodSwitchLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.AtLeast(m_GameCol, 1).Length(m_Lights, Count(m_Key)).Length(m_LightSprite, 2);
    // Positions reads slots 1 to Count(m_Key), and a strip has no slot above 5.
    data.That(m_Key, Count(m_Key) <= C4WoodSwitchCol::kSlots - 1, "has more positions than a strip");
    // Positions builds its text from '1' alone, so a key with any other character could never be
    // matched.
    for (const std::string& wanted : m_Key) {
        data.That(m_Key, std::ranges::all_of(wanted, [](char c) { return c == '1'; }), "must be made of \"1\" only");
    }
}

void C4WoodSwitchLock::CloseInit() {
    LockBase::CloseInit();
    for (C4WoodSwitchCol* strip : m_GameCol) strip->Init(this);
}

WoodStrips C4WoodSwitchLock::Puzzle() const {
    WoodStrips board;
    for (const C4WoodSwitchCol* strip : m_GameCol) {
        // Picture 0 is left out as the copy waiting at the edge, so position 0 of the board is
        // slot 1 of the strip.
        board.strips.emplace_back(strip->m_initKey.begin() + 1, strip->m_initKey.end());
        board.shifts.push_back(0);
    }
    // Only the length matters: "111" asks for three switches.
    for (const std::string& wanted : m_Key) board.goal.push_back(Count(wanted));
    return board;
}

std::vector<bool> C4WoodSwitchLock::Positions() const {
    std::vector<bool> right;
    for (int position = 1; position <= Count(m_Key); ++position) {
        std::string built;
        // Which strips are on makes no difference, only how many: with four strips, any two that
        // are on at a position build "11".
        for (const C4WoodSwitchCol* strip : m_GameCol) {
            const C4WoodSwitchItem* item = strip->GetById(position);
            if (item && item->IsShow) built += '1';
        }
        right.push_back(built == m_Key[position - 1]);
    }
    return right;
}

void C4WoodSwitchLock::ShowLights(const std::vector<bool>& right) const {
    for (int light = 0; light < Count(m_Lights) && light < Count(right); ++light)
        m_Lights[light]->SetSprite(m_LightSprite[right[light] ? 0 : 1]);
}

void C4WoodSwitchLock::Btn_Move(int strip) {
    // A solved lock takes no more moves; one solved at load never gave its strips their lock.
    if (!isMoveOk || !IsPlayable() || !InRange(m_GameCol, strip)) return;
    PlayEffect(kMoveSound);
    m_GameCol[strip]->Btn_Move();
    // The indices have already moved on, so this sees the strips as they will stand when the slide
    // ends.
    const std::vector<bool> right = Positions();
    ShowLights(right);
    if (!std::ranges::all_of(right, [](bool isRight) { return isRight; })) return;
    m_IsSkip = false;
    LockOpen();
}

void C4WoodSwitchLock::LockOpen() {
    if (!CanOpen()) return;
    LockBase::LockOpen();
    // The strips are not moved here, so the lights are all set to right whatever the strips show.
    ShowLights(std::vector<bool>(m_Key.size(), true));
}

void C4WoodSwitchLock::LockReset() {
    LockBase::LockReset();
    // The strips go back only between slides, when no completion is waiting to move a picture.
    if (!isMoveOk || !IsPlayable()) return;
    for (C4WoodSwitchCol* strip : m_GameCol) strip->Reset();
    // Every light, however many strips there are.
    ShowLights(std::vector<bool>(m_Lights.size(), false));
}

}  // namespace Hollowmere
