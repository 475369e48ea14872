/*
 * Runs a lock made of pipe tiles that turn when tapped. Each block keeps a `PipeTile` as the true
 * state, and its picture only follows with a short tween. `CloseInit` collects the blocks, and
 * after that each tap or reset changes tiles and then calls `CanConnect`, which traces the water,
 * recolours the blocks and opens the lock once the grid is complete.
 */
#include "game/chapters/ch0/water_pipe_lock.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/locks/board_search.h"

namespace Hollowmere {
namespace {

using Block = QNWBathroomWaterpipeBlock;

constexpr float kTurnSeconds = 0.2f;
constexpr int kWet = 0, kComplete = 1;

}  // namespace

REGISTER_COMPONENT(QNWBathroomWaterpipeBlock);
REGISTER_COMPONENT(QNWBathroomWaterpipeLock);
REGISTER_BOARD(QNWBathroomWaterpipeLock);

void QNWBathroomWaterpipeBlock::Describe(Type<Block>& type) {
    type.Field<&Block::m_DirTop>()
        .Field<&Block::m_DirBottom>()
        .Field<&Block::m_DirLeft>()
        .Field<&Block::m_DirRight>()
        .Field<&Block::m_Trans>();
}

void QNWBathroomWaterpipeBlock::Check(DataCheck& check) const {
    check.Require(m_Trans && m_Trans->Get<Image>(), "m_Trans names no picture");
}

void QNWBathroomWaterpipeBlock::Init(const std::vector<Color>& colors) {
    m_color = colors;
    Get<Image>()->SetColor(colors[kWet]);
    // Must be read before `Reset`, which turns the picture back to it.
    m_initRotate = m_Trans->Rotation();
    Reset();
}

void QNWBathroomWaterpipeBlock::Reset() {
    // A turn still under way would otherwise carry on from the restored rotation. The new tile
    // below is dry as well, so the block is white until the next trace.
    Tweens::Kill(m_Trans);
    m_Trans->SetRotation(m_initRotate);
    m_Tile = {.sides = {m_DirTop, m_DirBottom, m_DirLeft, m_DirRight}};
    SetBlockColor();
}

void QNWBathroomWaterpipeBlock::BlockRotate(int power) {
    m_Tile.TurnClockwise();
    // Jumps a turn still under way to its end, so quick taps add up to whole turns: a second tap
    // at 45 degrees starts from 90. The tile itself has already turned, without waiting for the
    // picture.
    Tweens::Complete(m_Trans);
    Tweens::RotateBy(m_Trans, static_cast<float>(power), kTurnSeconds);
}

// White when dry, the first colour when wet with a leak, the second when every open side is wet.
void QNWBathroomWaterpipeBlock::SetBlockColor() const {
    Paint(m_Tile.IsWet() ? m_color[m_Tile.IsComplete() ? kComplete : kWet] : kWhite);
}

void QNWBathroomWaterpipeBlock::SetCompleteRotate(int power) const {
    Paint(m_color[kComplete]);
    m_Trans->SetRotation(m_Trans->Rotation() + static_cast<float>(power));
}

void QNWBathroomWaterpipeBlock::LightRed() const {
    Paint(m_color[kWet]);
}

bool QNWBathroomWaterpipeBlock::CanRotate() const {
    return !Has(m_Tile.sides, 2) && !Has(m_Tile.sides, 3);
}

void QNWBathroomWaterpipeBlock::Paint(Color color) const {
    Image* pipe = m_Trans->Get<Image>();
    // Keeps the picture's own alpha, so a recolouring does not undo a fade.
    pipe->SetColor(color.WithAlpha(pipe->Alpha()));
}

void QNWBathroomWaterpipeLock::Describe(Type<QNWBathroomWaterpipeLock>& type) {
    using Lock = QNWBathroomWaterpipeLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MaxKey>()
        .Field<&Lock::m_BlockColor>()
        .Field<&Lock::m_CompObject>()
        .Operation("PlayerSound", &Lock::PlayerSound);
}

void QNWBathroomWaterpipeLock::Check(DataCheck& check) const {
    const auto isTile = [](const Image* trigger) {
        const Block* block = trigger ? trigger->Get<Block>() : nullptr;
        return block && block->m_Trans && block->m_Trans->Get<Image>();
    };
    // The trace indexes all 24 cells, and the blocks use `m_Trans` and its picture without further
    // checks, so gaps in the data have to show up here.
    check.Require(Count(m_Triggers) == kPipeColumns * kPipeRows && std::ranges::all_of(m_Triggers, isTile),
                  "needs 24 triggers, each with a block");
    check.Require(Count(m_BlockColor) > kComplete && m_CompObject, "needs two colours and its solved look");
}

void QNWBathroomWaterpipeLock::OpenInit() {
    LockBase::OpenInit();
    m_CompObject->SetActive(true);
}

void QNWBathroomWaterpipeLock::CloseInit() {
    LockBase::CloseInit();
    // The order of the triggers becomes the order of the grid, row by row, with the source first.
    // A tap's index relies on it too.
    for (const Image* trigger : m_Triggers) m_Items.emplace_back(trigger->Get<Block>())->Init(m_BlockColor);
    CanConnect();
}

void QNWBathroomWaterpipeLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    // With `m_MaxKey` at 4 the picture turns by -90 degrees, matching the tile's quarter turn. The
    // test for 0 avoids a division by zero.
    m_Items[index]->BlockRotate(m_MaxKey == 0 ? 0 : -360 / m_MaxKey);
    CanConnect();
}

// Unlike other locks' resets, it is silent and keeps the count of taps.
void QNWBathroomWaterpipeLock::LockReset() {
    if (!IsPlayable()) return;
    // All blocks go back before the single trace, so no half-reset grid is judged.
    for (Block* block : m_Items) block->Reset();
    CanConnect();
}

void QNWBathroomWaterpipeLock::CanConnect() {
    std::vector<PipeTile*> tiles;
    // Pointers, not copies: the trace writes `wet` into the blocks' own tiles, which
    // `SetBlockColor` then reads. Hence the colours come after it.
    for (Block* block : m_Items) tiles.push_back(&block->m_Tile);
    const bool isSolved = TraceWater(tiles);
    for (const Block* block : m_Items) block->SetBlockColor();
    if (isSolved) LockOpen();
}

void QNWBathroomWaterpipeLock::LockOpen() {
    if (!CanOpen()) return;
    m_CompObject->SetActive(true);
    LockBase::LockOpen();
}

// Starts the search from the tiles as they are turned now, not from their first positions.
PipeBoard QNWBathroomWaterpipeLock::Board() const {
    PipeBoard board;
    for (const Block* block : m_Items) board.tiles.push_back(block->m_Tile);
    return board;
}

void QNWBathroomWaterpipeLock::PlayerSound() {
    // Four sounds a second apart, the first after half a second.
    for (const float seconds : {0.5f, 1.5f, 2.5f, 3.5f}) PlayEffectLater("ScrewWrench", seconds);
}

}  // namespace Hollowmere
