/*
 * Runs a puzzle of picture strips that slide right one slot at a time until each shows its tiles
 * in order. The lock deals every strip a start offset; a tap goes from the lock to the strip,
 * which animates its images, rotates its key list once they arrive and calls the lock back to test
 * for the end. Lock and strip both hold an isMoveOk flag, and a slide clears and restores the two
 * together, so one strip slides at a time. PictureStrips is a plain copy of the offsets for the
 * board code.
 */
#include "game/chapters/ch5/wood_picture.h"

#include <algorithm>
#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/chapters/ch4/wood_switch.h"
#include "game/chapters/ch5/layouts.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kMoveSeconds = 0.3f;
constexpr char kMoveSound[] = "Puzzlewood";
/// Six tiles or more, so that no stored offset leaves a strip home at the start.
constexpr int kFewestTiles = 6;

}  // namespace

REGISTER_COMPONENT(C5CRWoodSwitchCol);
REGISTER_COMPONENT(C5CRWoodSwitchLock);
REGISTER_BOARD(C5CRWoodSwitchLock);

// Every strip is a legal move, even one that is home, because the rules never block a slide: three
// strips give 0, 1, 2.
std::vector<PictureStrips::Move> PictureStrips::Moves() const {
    std::vector<Move> moves(offsets.size());
    std::iota(moves.begin(), moves.end(), 0);
    return moves;
}

bool PictureStrips::IsSolved() const {
    return std::ranges::all_of(offsets, [](int offset) { return offset == 0; });
}

void C5CRWoodSwitchCol::Describe(Type<C5CRWoodSwitchCol>& type) {
    using Col = C5CRWoodSwitchCol;
    type.Field<&Col::m_sprite>().Field<&Col::m_Images>().Field<&Col::m_PX>().Field<&Col::m_Width>();
}

void C5CRWoodSwitchCol::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.AtLeast(m_sprite, kFewestTiles).Length(m_Images, Tiles() + 1).That(m_Width, m_Width > 0, "must be above 0");
    // A null image is passed over here, so that the check itself does not read through it.
    for (const Image* image : m_Images)
        data.That(m_Images, !image || image->Get<C4WoodSwitchItem>(), "needs a C4WoodSwitchItem on every image");
}

// Slot s starts with tile (offset + s - 1) modulo the tile count, so six tiles and offset 2 put 2,
// 3, 4, 5, 0, 1 in slots 1 to 6, and slot 0 repeats the 1. The list must be in m_initKey before
// Reset, which lays the images out from that copy.
void C5CRWoodSwitchCol::Init(C5CRWoodSwitchLock* lock, int offset) {
    c5WoodSwitchLock = lock;
    const int tiles = Tiles();
    m_MyKey.assign(tiles + 1, 0);
    for (int slot = 1; slot <= tiles; ++slot) m_MyKey[slot] = (offset + slot - 1) % tiles;
    m_MyKey[0] = m_MyKey[tiles];
    m_initKey = m_MyKey;
    Reset();
}

void C5CRWoodSwitchCol::Show(int image, int slot, int picture) const {
    C4WoodSwitchItem* item = m_Images[image]->Get<C4WoodSwitchItem>();
    item->index = slot;
    item->vaule = picture;
    m_Images[image]->SetSprite(m_sprite[picture]);
}

// The indexes go up as a slide starts, so until the arrival no image has slot 0 and this gives
// null for it.
Image* C5CRWoodSwitchCol::GetById(int slot) const {
    for (Image* image : m_Images) {
        if (image->Get<C4WoodSwitchItem>()->index == slot) return image;
    }
    return nullptr;
}

// Slot 0 is left out, since it only repeats the last slot.
bool C5CRWoodSwitchCol::IsComplete() const {
    for (int slot = 1; slot < Count(m_MyKey); ++slot) {
        if (m_MyKey[slot] != slot - 1) return false;
    }
    return true;
}

void C5CRWoodSwitchCol::NextKey() {
    // Runs from the last slot down so that each slot reads its neighbour before that is
    // overwritten. With six tiles, 2, 3, 4, 5, 0, 1 becomes 1, 2, 3, 4, 5, 0, which takes the
    // offset from 2 to 1, just as PictureStrips::Play does.
    for (int slot = Count(m_MyKey) - 1; slot > 0; --slot) m_MyKey[slot] = m_MyKey[slot - 1];
    m_MyKey[0] = m_MyKey.back();
}

void C5CRWoodSwitchCol::Btn_Move(bool right, Action arrived) {
    // A left move is dropped too, and `arrived` is not called in any of these cases.
    if (!isMoveOk || !c5WoodSwitchLock || !right) return;
    isMoveOk = false;
    // Holds off taps and resets on the whole lock until the arrival, not only on this strip.
    c5WoodSwitchLock->SetMoveOk(false);
    const int tiles = Tiles();
    for (int image = 0; image < Count(m_Images); ++image) {
        Node* node = m_Images[image]->GetNode();
        C4WoodSwitchItem* item = m_Images[image]->Get<C4WoodSwitchItem>();
        // The indexes run from 0 to the tile count, so after the step exactly one image has gone
        // past the last slot.
        const bool isLeaving = ++item->index == tiles + 1;
        Tween move = Tweens::MoveX(node, node->AnchoredPosition().x + m_Width, kMoveSeconds);
        // Every image arrives together, so this one image's arrival ends the slide.
        if (!isLeaving) continue;
        move.OnComplete([this, node, arrived, tiles] {
            // The key must rotate first, for Show takes the new slot 0 picture from it.
            NextKey();
            node->SetAnchoredPosition({m_PX, node->AnchoredPosition().y});
            // The images come round in falling order: with six tiles image 6 is first, then 5, and
            // after 0 it is 6 again.
            m_SpriteIndex = m_SpriteIndex == 0 ? tiles : m_SpriteIndex - 1;
            Show(m_SpriteIndex, 0, m_MyKey[0]);
            // Both flags are released before `arrived`, so that the lock is no longer marked as
            // sliding when it opens.
            isMoveOk = true;
            c5WoodSwitchLock->SetMoveOk(true);
            Run(arrived);
        });
    }
}

void C5CRWoodSwitchCol::Reset() {
    m_SpriteIndex = 0;
    m_MyKey = m_initKey;
    for (int image = 0; image < Count(m_Images); ++image) {
        LockBase::StopPiece(m_Images[image]);
        // Each image's slot too, or the next slide would wrap the wrong one round.
        Show(image, image, m_MyKey[image]);
        m_Images[image]->GetNode()->SetAnchoredPosition({XOf(image), 0});
    }
    isMoveOk = true;
}

void C5CRWoodSwitchLock::Describe(Type<C5CRWoodSwitchLock>& type) {
    type.Extends<LockBase>().Field<&C5CRWoodSwitchLock::m_GameCol>();
}

void C5CRWoodSwitchLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Length(m_GameCol, Count(Ch5Layouts::kWoodPictureOffsets)).Length(m_Triggers, Count(m_GameCol));
}

void C5CRWoodSwitchLock::OpenInit() {
    LockBase::OpenInit();
    // Solved before, the picture shows whole.
    for (C5CRWoodSwitchCol* strip : m_GameCol) strip->Init(this, 0);
}

void C5CRWoodSwitchLock::CloseInit() {
    LockBase::CloseInit();
    m_Key.assign(Ch5Layouts::kWoodPictureOffsets.begin(), Ch5Layouts::kWoodPictureOffsets.end());
    // Which strip gets which offset changes at each set-up, but the set of offsets does not. Init
    // takes them round the tile count, so an offset of 8 on six tiles would start as 2.
    Random::Shuffle(m_Key);
    for (int strip = 0; strip < Count(m_GameCol); ++strip) m_GameCol[strip]->Init(this, m_Key[strip]);
}

// Both lists follow the order of m_GameCol, so a move's number is the same index that
// Btn_TriggerClick takes.
PictureStrips C5CRWoodSwitchLock::Board() const {
    PictureStrips board;
    for (const C5CRWoodSwitchCol* strip : m_GameCol) {
        board.offsets.push_back(strip->Offset());
        board.tiles.push_back(strip->Tiles());
    }
    return board;
}

void C5CRWoodSwitchLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (!isMoveOk || !IsPlayable() || !InRange(m_GameCol, index)) return;
    PlayEffect(kMoveSound);
    Btn_Move(index, true);
}

void C5CRWoodSwitchLock::Btn_Move(int column, bool right) {
    // The test waits for the arrival because the key rotates only then; asked sooner, it would see
    // the picture from before the slide.
    m_GameCol[column]->Btn_Move(right, [this] {
        if (!std::ranges::all_of(m_GameCol, &C5CRWoodSwitchCol::IsComplete)) return;
        m_IsSkip = false;
        LockOpen();
    });
}

// The strips return to the offsets dealt at set-up; nothing is shuffled again.
void C5CRWoodSwitchLock::LockReset() {
    LockBase::LockReset();
    if (!isMoveOk || !IsPlayable()) return;
    for (C5CRWoodSwitchCol* strip : m_GameCol) strip->Reset();
}

}  // namespace Hollowmere
