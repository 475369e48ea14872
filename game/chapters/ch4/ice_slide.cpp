/*
 * Runs a puck-sliding puzzle in two layers: a board that knows only cells and moves, and a lock
 * that shows it with tweens. A slide is Begin, then Advance and Enter for each cell, then End,
 * which a slide that reaches the shore skips. Play makes these calls at once, while the lock
 * spreads them over one tween for each cell. Swipe chooses between a slide and an undo, and
 * m_IsMove holds off drags and resets meanwhile.
 */
#include "game/chapters/ch4/ice_slide.h"

#include <algorithm>
#include <string>

#include "engine/base/lists.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kStepSeconds = 0.05f;
// Least movement along one axis, within one drag event, that counts as a swipe.
constexpr float kSwipe = 5;
constexpr char kSound[] = "Bo";
constexpr char kSliderKey[] = "UseQNW_4XW_Slider";
constexpr char kArrowKey[] = "UseQNW_4XW_CircularArrow";
// Same order as IceSlideBoard::Move, so values cast from one to the other. Opposites differ only
// in the lowest bit, as Opposite needs: kLeft, 2 ^ 1, gives kRight, 3.
enum Direction { kUp, kDown, kLeft, kRight };

}  // namespace

void IceSlideBoard::Begin(int way) {
    current = {way, {}};
    direction = way;
    isTurned = false;
    afterTurn = 0;
}

// Trail and rock stop the puck; ice, arrows, the hole and the shore let it in. After an arrow a
// successful call also counts a step in afterTurn, so call it once for each cell entered.
int IceSlideBoard::Advance() {
    const int row = block / width, column = block % width, rows = Count(map) / width;
    // The index alone would run on into the next row: with width 10, cell 19 plus 1 is 20, a valid
    // cell on the opposite side.
    const bool isEdge = (direction == kUp && row == 0) || (direction == kDown && row == rows - 1) ||
                        (direction == kLeft && column == 0) || (direction == kRight && column == width - 1);
    if (isEdge) return -1;
    const int next = block + (direction == kUp ? -width : direction == kDown ? width : direction == kLeft ? -1 : 1);
    if (!InRange(map, next)) return -1;
    const int value = map[next];
    if (value != kIce && (value < kTurnLeft || value > kShore)) return -1;
    if (isTurned) ++afterTurn;
    return next;
}

int IceSlideBoard::Enter(int cell) {
    // The starting cell is recorded only when a cell is entered, so a slide blocked at once leaves
    // nothing to undo.
    if (current.cells.empty()) current.cells.push_back(block);
    block = cell;
    current.cells.push_back(cell);
    const int value = map[cell];
    if (value == kTurnLeft || value == kTurnRight) {
        direction = value == kTurnLeft ? kLeft : kRight;
        isTurned = true;
        afterTurn = 0;
    } else if (value == kThaw) {
        Thaw();
    } else if (value == kShore) {
        // Returns before the trail is laid, so the shore keeps its value in map.
        isOut = true;
        return value;
    }
    // This overwrites arrows and the hole too; resetKey still holds their values for UndoStep.
    map[cell] = kTrail;
    return value;
}

void IceSlideBoard::End() {
    if (!current.cells.empty()) {
        // An undo goes against the last stretch travelled. Swiped up into a left arrow and on by a
        // cell, the move is stored as kLeft and a swipe right undoes it; stopped on the arrow
        // itself, it stays kUp and a swipe down undoes it.
        if (isTurned && afterTurn >= 1) current.direction = direction;
        undo.push_back(current);
    }
    current = {};
    isTurned = false;
    afterTurn = 0;
}

// Moves made before the thaw can no longer be undone. The running slide is recorded anew from the
// hole, where block already stands.
void IceSlideBoard::Thaw() {
    map = resetKey;
    // Written to resetKey as well, or a later thaw or an undo across this cell would freeze it
    // again.
    if (InRange(map, kStart)) map[kStart] = resetKey[kStart] = kIce;
    current.cells = {block};
    undo.clear();
}

// Needs a last record with more than one cell. The block member keeps its old value until UndoEnd.
int IceSlideBoard::UndoStep() {
    std::vector<int>& cells = undo.back().cells;
    const int cell = cells.back();
    map[cell] = resetKey[cell];
    cells.pop_back();
    return cell;
}

// The first cell stays trail in map, since the puck stands on it again.
void IceSlideBoard::UndoEnd() {
    block = undo.back().cells.front();
    undo.pop_back();
}

std::vector<IceSlideBoard::Move> IceSlideBoard::Moves() const {
    std::vector<Move> moves;
    for (int way = kUp; way <= kRight; ++way) {
        // Without the undo direction, playing a listed move never takes back the one before it.
        if (!IsUndo(way)) moves.push_back(static_cast<Move>(way));
    }
    return moves;
}

void IceSlideBoard::Play(Move move) {
    const int way = static_cast<int>(move);
    if (IsUndo(way)) {
        while (undo.back().cells.size() > 1) UndoStep();
        return UndoEnd();
    }
    Begin(way);
    for (int next = Advance(); next >= 0; next = Advance()) {
        if (Enter(next) == kShore) return;
    }
    End();
}

REGISTER_COMPONENT(M4BigIceCubeLock);
REGISTER_BOARD(M4BigIceCubeLock);

void M4BigIceCubeLock::Describe(Type<M4BigIceCubeLock>& type) {
    using Lock = M4BigIceCubeLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_Row>()
        .Field<&Lock::m_Column>()
        .Field<&Lock::m_CubeSprite>()
        .Field<&Lock::m_BlockImage>()
        .Field<&Lock::m_LineObject>()
        .Field<&Lock::m_Parent>()
        .Field<&Lock::m_showTips>()
        .Operation("OnClickButton", &Lock::OnClickButton)
        .Operation("SetShowTips", &Lock::SetShowTips);
}

void M4BigIceCubeLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    const int cells = m_Row * m_Column;
    // A trigger and its cell share an index, hence the equal lengths. DrawCells reads sprites at
    // value - 1, so the highest value, 6, needs six of them.
    data.That(m_Key, cells > IceSlideBoard::kStart && Count(m_Key) == cells, "needs m_Row x m_Column cells, 52 or more")
        .Length(m_Triggers, Count(m_Key))
        .AtLeast(m_CubeSprite, IceSlideBoard::kShore)
        .Set(m_BlockImage)
        .Set(m_LineObject)
        .Set(m_Parent)
        .Set(m_showTips);
    for (const int value : m_Key) data.That(m_Key, value >= 0 && value <= IceSlideBoard::kShore, "holds 0 to 6");
    data.That(m_Key, std::ranges::count(m_Key, IceSlideBoard::kShore) == 1, "needs one end cell, 6");
    data.That(m_Key,
              std::ranges::count(m_Key, IceSlideBoard::kTrail) == 1 && InRange(m_Key, IceSlideBoard::kStart) &&
                  m_Key[IceSlideBoard::kStart] == IceSlideBoard::kTrail,
              "needs its one start cell, 1, at cell 51");
}

bool M4BigIceCubeLock::HasItems() const {
    return IsDo(kSliderKey) && IsDo(kArrowKey);
}

void M4BigIceCubeLock::CloseInit() {
    LockBase::CloseInit();
    // m_Row serves as the board's width, so a step down adds m_Row to a cell's index.
    m_Board = {m_Key, m_Key, m_Row};
    InitPointEnd = static_cast<int>(std::ranges::find(m_Key, IceSlideBoard::kShore) - m_Key.begin());
    DrawCells();
    SetShowTips();
}

// Takes the puck's start from the trail cell in map, so map must be in its starting state here.
void M4BigIceCubeLock::DrawCells() {
    for (int cell = 0; cell < Count(m_Board.map); ++cell) {
        const int value = m_Board.map[cell];
        if (value == IceSlideBoard::kTrail) InitPointRed = cell;
        if (value == IceSlideBoard::kRock) m_Triggers[cell]->SetAlpha(0);
        if (value > IceSlideBoard::kRock) m_Triggers[cell]->SetSprite(m_CubeSprite[value - 1]);
    }
    m_Board.block = InitPointRed;
    m_BeforeSelect = InitPointRed;
    PlaceBlock(InitPointRed);
}

void M4BigIceCubeLock::PlaceBlock(int cell) {
    Node* block = m_BlockImage->GetNode();
    // Stopped first, or a slide still under way could carry the block off its new place.
    StopPiece(block);
    block->SetLocalPosition(UIPointConvert(m_Triggers[cell]->GetNode(), block->Parent()));
}

void M4BigIceCubeLock::SetShowTips() {
    if (!HasItems()) return;
    // The tray goes with what it waited for, and so does what it says when tapped.
    m_showTips->SetAlpha(0);
    m_showTips->SetTakesTouches(false);
}

void M4BigIceCubeLock::OnBeginDrag(const PointerEvent&) {
    if (HasItems() && IsPlayable()) IsTouchBegin = true;
}

void M4BigIceCubeLock::OnDrag(const PointerEvent& event) {
    // A drag that goes on after the puck has reached the shore would slide it off again, or walk it back.
    if (m_IsMove || !IsTouchBegin || !IsPlayable()) return;
    const Vec2 by = event.CanvasDelta();
    int way = -1;
    // The x axis is tested first, so a slanted drag of (6, 9) goes right, not up.
    if (by.x >= kSwipe)
        way = kRight;
    else if (by.x <= -kSwipe)
        way = kLeft;
    else if (by.y >= kSwipe)
        way = kUp;
    else if (by.y <= -kSwipe)
        way = kDown;
    // IsTouchBegin stays set until release, so one long drag can make several moves in turn.
    if (way >= 0) Swipe(way);
}

void M4BigIceCubeLock::OnEndDrag(const PointerEvent&) {
    IsTouchBegin = false;
}

void M4BigIceCubeLock::OnClickButton(int index) {
    if (!IsPlayable() || index < kUp || index > kRight) return;
    Swipe(index);
}

// Each path from here has to clear m_IsMove at its end, or drags and resets would stay ignored.
void M4BigIceCubeLock::Swipe(int direction) {
    m_IsMove = true;
    if (m_Board.IsUndo(direction)) return RetrogressPoint();
    m_Board.Begin(direction);
    AutonMove();
}

// Every finished tween enters one cell and starts the next, so the board changes only when the
// puck arrives.
void M4BigIceCubeLock::AutonMove() {
    const int next = m_Board.Advance();
    if (next < 0) return AddM4BigIceCubeInfo();
    PlayEffect(kSound);
    Node* block = m_BlockImage->GetNode();
    const Vec2 to = UIPointConvert(m_Triggers[next]->GetNode(), block->Parent());
    Tweens::MoveLocal(block, to, kStepSeconds).SetEase(Ease::Linear).OnComplete([this, next] {
        // Added before a thaw clears the line, so the segment leading into the hole goes too.
        // m_BeforeSelect is then the hole, where the new trail starts.
        AddSegment(next);
        const int value = m_Board.Enter(next);
        if (value == IceSlideBoard::kThaw) ClearLine();
        if (value != IceSlideBoard::kShore) return AutonMove();
        m_IsMove = false;
        // The puck got here by play, so LockOpen need not place it as a skip does.
        m_IsSkip = false;
        LockOpen();
    });
}

void M4BigIceCubeLock::AddSegment(int to) {
    const int from = m_BeforeSelect;
    Node* segment = Clone(m_LineObject, m_Parent);
    segment->SetScale(1);
    segment->SetLocalPosition(UIPointConvert(m_Triggers[from]->GetNode(), m_Parent));
    // RetrogressPoint finds the segment by this name. It is unique, as a cell under the trail
    // cannot be entered again.
    segment->SetName(std::to_string(to));
    // Right is 0, left -180, down -90 and up 90: with m_Row 10, going from 51 to 61 gives -90.
    segment->SetRotation(to == from + 1 ? 0 : to == from - 1 ? -180 : to == from + m_Row ? -90 : 90);
    segment->SetActive(true);
    m_LineRed.push_back(segment);
    m_BeforeSelect = to;
}

void M4BigIceCubeLock::AddM4BigIceCubeInfo() {
    m_Board.End();
    m_IsMove = false;
}

void M4BigIceCubeLock::ClearLine() {
    for (Node* segment : m_LineRed) Destroy(segment);
    m_LineRed.clear();
}

// Needs a record on the undo stack, which Swipe checks through IsUndo. For cells a, b, c the puck
// stands on c, so the first tween covers no distance; its end gives back c and that segment, the
// next does the same for b, and the last part brings the puck to a.
void M4BigIceCubeLock::RetrogressPoint() {
    const std::vector<int>& cells = m_Board.undo.back().cells;
    Node* block = m_BlockImage->GetNode();
    if (cells.size() > 1) {
        PlayEffect(kSound);
        const Vec2 to = UIPointConvert(m_Triggers[cells.back()]->GetNode(), block->Parent());
        Tweens::MoveLocal(block, to, kStepSeconds).SetEase(Ease::Linear).OnComplete([this] {
            const std::string name = std::to_string(m_Board.UndoStep());
            const auto segment =
                std::ranges::find_if(m_LineRed, [&name](const Node* line) { return line->Name() == name; });
            if (segment != m_LineRed.end()) {
                Destroy(*segment);
                m_LineRed.erase(segment);
            }
            RetrogressPoint();
        });
        return;
    }
    // A move that ended on the hole has that cell alone in its record and comes straight here.
    const Vec2 to = UIPointConvert(m_Triggers[cells.front()]->GetNode(), block->Parent());
    Tweens::MoveLocal(block, to, kStepSeconds).SetEase(Ease::Linear).OnComplete([this] {
        m_Board.UndoEnd();
        m_BeforeSelect = m_Board.block;
        m_IsMove = false;
    });
}

void M4BigIceCubeLock::LockOpen() {
    if (!CanOpen()) return;
    // A skip can cut into a slide, so the flag is cleared here and PlaceBlock stops the block.
    if (m_IsSkip) {
        m_IsMove = false;
        PlaceBlock(InitPointEnd);
    }
    LockBase::LockOpen();
}

void M4BigIceCubeLock::LockReset() {
    if (m_IsMove) return;
    LockBase::LockReset();
    // A thaw may have turned the start to ice in resetKey. DrawCells needs it back as trail to
    // find where the puck begins.
    if (InRange(m_Board.resetKey, IceSlideBoard::kStart))
        m_Board.resetKey[IceSlideBoard::kStart] = IceSlideBoard::kTrail;
    m_Board.map = m_Board.resetKey;
    m_Board.undo.clear();
    m_Board.current = {};
    m_Board.isOut = false;
    DrawCells();
    ClearLine();
}

}  // namespace Hollowmere
