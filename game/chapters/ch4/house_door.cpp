/*
 * Moves pegs along two crossing tracks and opens the door when both match their keys. The board
 * holds the rules and knows nothing of pictures: the lock fills one from its own tracks, asks it
 * for a target, slides the picture, and takes the board's tracks back when the slide ends.
 * m_IsMove spans that time and keeps clicks and resets out, so the copied board can't go stale.
 * Set-up must save the starting tracks before its reset, which restores from them.
 */
#include "game/chapters/ch4/house_door.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kMoveSeconds = 0.2f;

/// The way a peg of that value goes along its track: +1, -1, or 0 for none that moves there.
int WayOf(int value, bool isDown) {
    // 0 and 1 have no way down, and 2 and 3 none across, so a peg on the crossing answers to only
    // one of its two triggers.
    if (isDown) return value == 3 ? 1 : value == 2 ? -1 : 0;
    return value == 0 ? 1 : value == 1 ? -1 : 0;
}

}  // namespace

int CrossingTracksBoard::TargetOf(Move trigger) const {
    const std::vector<int>& track = IsDown(trigger) ? down : across;
    const int cell = CellOf(trigger);
    if (!InRange(track, cell)) return -1;
    const int way = WayOf(track[cell], IsDown(trigger));
    if (way == 0) return -1;
    // The step is tried before the jump, so a jump only ever passes over an occupied cell. With 0,
    // 1, -1 in cells 0 to 2 across, the peg in cell 0 finds cell 1 taken and lands on 2; were cell
    // 1 empty, it would stop there.
    for (const int to : {cell + way, cell + 2 * way}) {
        if (InRange(track, to) && track[to] == kEmpty) return to;
    }
    return -1;
}

std::vector<CrossingTracksBoard::Move> CrossingTracksBoard::Moves() const {
    std::vector<Move> moves;
    for (int trigger = 0; trigger < Count(across) + Count(down); ++trigger) {
        if (TargetOf(trigger) >= 0) moves.push_back(trigger);
    }
    return moves;
}

void CrossingTracksBoard::Play(Move trigger) {
    const int to = TargetOf(trigger);
    if (to < 0) return;
    const bool isDown = IsDown(trigger);
    std::vector<int>& track = isDown ? down : across;
    std::vector<int>& other = isDown ? across : down;
    const int from = CellOf(trigger);
    track[to] = track[from];
    track[from] = kEmpty;
    // track[kCrossing] is already up to date, so this copies either the peg that arrived or the
    // empty mark of one that left. A jump from 2 to 4 has neither end on the crossing and leaves
    // the other track alone.
    if (from == kCrossing || to == kCrossing) other[kCrossing] = track[kCrossing];
}

REGISTER_COMPONENT(C4NHDoorLock);
REGISTER_BOARD(C4NHDoorLock);

void C4NHDoorLock::Describe(Type<C4NHDoorLock>& type) {
    using Lock = C4NHDoorLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MyKey>()
        .Field<&Lock::m_MyKey2>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_Key2>()
        .Field<&Lock::m_spriteTrigger>()
        .Field<&Lock::m_spriteTrigger2>()
        .Field<&Lock::m_Sprites>();
}

void C4NHDoorLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    const int across = Count(m_MyKey), down = Count(m_MyKey2);
    data.That(m_MyKey, across > CrossingTracksBoard::kCrossing, "needs the crossing, cell 3")
        .That(m_MyKey2, down > CrossingTracksBoard::kCrossing && down <= across,
              "needs the crossing, cell 3, and no more cells than across")
        .Length(m_Key, across)
        .Length(m_Key2, down)
        .Length(m_Triggers, across + down)
        .Length(m_spriteTrigger, across)
        .Length(m_spriteTrigger2, down)
        .Length(m_Sprites, 4);
    for (const auto* values : {&m_MyKey, &m_MyKey2, &m_Key, &m_Key2}) {
        for (const int value : *values) data.That(value >= -1 && value < 4, "a cell holds -1 or a peg 0 to 3");
    }
    if (across > CrossingTracksBoard::kCrossing && down > CrossingTracksBoard::kCrossing) {
        // The size tests keep the reads of cell 3 inside keys that are too short, which the Length
        // rules above deal with.
        data.That(m_MyKey[3] == m_MyKey2[3] && (m_Key.size() < 4 || m_Key2.size() < 4 || m_Key[3] == m_Key2[3]),
                  "both tracks must hold the same at the crossing");
    }
    data.That(m_MyKey != m_Key || m_MyKey2 != m_Key2, "the pegs start as the answer");
}

Image* C4NHDoorLock::PictureOf(int trigger) const {
    const int across = Count(m_MyKey);
    return trigger < across ? m_spriteTrigger[trigger] : m_spriteTrigger2[trigger - across];
}

void C4NHDoorLock::DrawCell(Image* picture, const Image* trigger, int value) const {
    StopPiece(picture->GetNode());
    // A slide leaves the picture on another cell, so every draw sets it back on its own trigger,
    // converted into the space of the picture's parent.
    picture->GetNode()->SetLocalPosition(UIPointConvert(trigger->GetNode(), picture->GetNode()->Parent()));
    // An empty cell keeps its old sprite and only turns transparent, as -1 has no entry in
    // m_Sprites.
    if (value >= 0) picture->SetSprite(m_Sprites[value]);
    picture->SetAlpha(value >= 0 ? 1 : 0);
}

void C4NHDoorLock::InitSprite() {
    m_IsMove = false;
    m_MyKey = m_initKey;
    m_MyKey2 = m_initKey2;
    const int across = Count(m_MyKey);
    for (int cell = 0; cell < across; ++cell) DrawCell(m_spriteTrigger[cell], m_Triggers[cell], m_MyKey[cell]);
    for (int cell = 0; cell < Count(m_MyKey2); ++cell)
        DrawCell(m_spriteTrigger2[cell], m_Triggers[across + cell], m_MyKey2[cell]);
}

void C4NHDoorLock::CloseInit() {
    m_initKey = m_MyKey;
    m_initKey2 = m_MyKey2;
    LockBase::CloseInit();
    LockReset();
}

void C4NHDoorLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (!IsPlayable() || m_IsMove || !InRange(m_Triggers, index)) return;
    CrossingTracksBoard board = Board();
    // The crossing's two triggers each take half of its cell, and nothing shows which half is whose: a tap on either
    // moves the peg that stands there, along the track it runs on.
    if (board.TargetOf(index) < 0 && board.CellOf(index) == CrossingTracksBoard::kCrossing) {
        // With 7 cells across, triggers 3 and 10 are the two halves; each is swapped for the other
        // when its own track has no move.
        const int other =
            board.IsDown(index) ? CrossingTracksBoard::kCrossing : Count(m_MyKey) + CrossingTracksBoard::kCrossing;
        if (InRange(m_Triggers, other)) index = other;
    }
    const int to = board.TargetOf(index);
    if (to < 0) return;
    const bool isDown = board.IsDown(index);
    const int target = isDown ? Count(m_MyKey) + to : to;
    Image* picture = PictureOf(index);
    Node* node = picture->GetNode();
    const Vec2 there = UIPointConvert(m_Triggers[target]->GetNode(), node->Parent());
    const int value = (isDown ? board.down : board.across)[board.CellOf(index)];
    m_IsMove = true;
    Tweens::Complete(node);
    auto slide =
        isDown ? Tweens::MoveLocalY(node, there.y, kMoveSeconds) : Tweens::MoveLocalX(node, there.x, kMoveSeconds);
    // The lambda plays the move on its own copy of the board, hence mutable; the lock's tracks
    // stay as they were until the peg lands.
    slide.OnComplete([this, index, target, value, board]() mutable {
        m_IsMove = false;
        board.Play(index);
        m_MyKey = board.across;
        m_MyKey2 = board.down;
        // Pictures belong to cells, not pegs: the one that slid goes home invisible, and the
        // target's own picture shows the peg where it landed.
        DrawCell(PictureOf(index), m_Triggers[index], -1);
        DrawCell(PictureOf(target), m_Triggers[target], value);
        if (!board.IsSolved()) return;
        m_IsSkip = false;
        LockOpen();
    });
}

void C4NHDoorLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        // InitSprite copies the starting tracks into the current ones, so the answer is put there
        // first; the true start is gone after this.
        m_initKey = m_Key;
        m_initKey2 = m_Key2;
        InitSprite();
    }
    LockBase::LockOpen();
}

void C4NHDoorLock::LockReset() {
    if (m_IsMove) return;
    LockBase::LockReset();
    InitSprite();
}

}  // namespace Hollowmere
