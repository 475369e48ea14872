/*
 * Flips rectangles of tiles on a lid until no tile is in state 1. The tiles forward pointer events
 * to the lock: a press fixes one corner, entering further tiles moves the opposite corner and
 * lights the rectangle, and the release flips it. The tiles themselves hold the current state,
 * which Board gathers for the test after a flip. m_Flipping counts the tiles still turning and
 * blocks new presses until it is back at 0. Solve works out a set of rectangles by elimination,
 * without searching through positions.
 */
#include "game/chapters/ch4/wood_box.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kHighlightSeconds = 1;
constexpr float kFlipSeconds = 0.3f;
constexpr int kMostTiles = 32;  ///< the solver keeps a lid in one word

}  // namespace

REGISTER_COMPONENT(M4WoodBoxItem);
REGISTER_COMPONENT(M4WoodBoxLock);
REGISTER_BOARD(M4WoodBoxLock);

// Both corners are included and either may be the higher one, so each loop tests for its end after
// the tile is added. With 5 columns, 7 (row 1, column 2) to 16 (row 3, column 1) gives 7, 6, 12,
// 11, 17, 16.
std::vector<int> WoodBoxBoard::Rectangle(int from, int to, int columns) {
    const int fromRow = from / columns, fromColumn = from % columns, toRow = to / columns, toColumn = to % columns;
    const int rowStep = toRow >= fromRow ? 1 : -1, columnStep = toColumn >= fromColumn ? 1 : -1;
    std::vector<int> tiles;
    for (int row = fromRow;; row += rowStep) {
        for (int column = fromColumn;; column += columnStep) {
            tiles.push_back(row * columns + column);
            if (column == toColumn) break;
        }
        if (row == toRow) break;
    }
    return tiles;
}

// Lists each rectangle once, by its top left and bottom right tiles, since a drag from another
// corner flips the same tiles. Strips one tile wide are left out, as in OnPointerUp. Four rows of
// 5 give 6 row pairs times 10 column pairs, or 60 moves.
std::vector<WoodBoxBoard::Move> WoodBoxBoard::Moves() const {
    std::vector<Move> moves;
    const int rows = Count(tiles) / columns;
    for (int top = 0; top < rows; ++top) {
        for (int bottom = top + 1; bottom < rows; ++bottom) {
            for (int left = 0; left < columns; ++left) {
                for (int right = left + 1; right < columns; ++right)
                    moves.push_back({top * columns + left, bottom * columns + right});
            }
        }
    }
    return moves;
}

void WoodBoxBoard::Play(const Move& move) {
    for (const int tile : Rectangle(move.from, move.to, columns)) tiles[tile] ^= 1;
}

bool WoodBoxBoard::IsSolved() const {
    return std::ranges::none_of(tiles, [](int tile) { return tile == 1; });
}

// A second flip of a rectangle undoes the first and the order does not matter, so a solution is a
// set of rectangles. This gives one such set, not necessarily the shortest, or nullopt if there is
// none or the lid has more than 32 tiles.
std::optional<std::vector<WoodBoxBoard::Move>> WoodBoxBoard::Solve() const {
    if (Count(tiles) > kMostTiles || columns < 1) return std::nullopt;
    // Elimination over two: each row a rectangle's tiles, and beside it which rectangles sum to it.
    const std::vector<Move> moves = Moves();
    struct Row {
        std::uint32_t tiles = 0;
        std::vector<bool> sum;
    };
    std::vector<Row> basis;
    for (int at = 0; at < Count(moves); ++at) {
        Row row{0, std::vector<bool>(moves.size(), false)};
        for (const int tile : Rectangle(moves[at].from, moves[at].to, columns)) row.tiles ^= 1u << tile;
        row.sum[at] = true;
        // Each basis row owns its lowest set bit and the rows after it have that bit cleared, so
        // one pass in order is enough. On 2 rows of 3, the rectangle 0 to 4 covers tiles 0, 1, 3
        // and 4; the whole lid reduced by it leaves tiles 2 and 5, with both rectangles marked in
        // `sum`.
        for (const Row& known : basis) {
            if (row.tiles & (1u << std::countr_zero(known.tiles))) {
                row.tiles ^= known.tiles;
                for (std::size_t m = 0; m < moves.size(); ++m) row.sum[m] = row.sum[m] != known.sum[m];
            }
        }
        // A row reduced to nothing is a sum of rectangles already covered. Leaving it out also
        // means that each basis row has a lowest bit to find.
        if (row.tiles) basis.push_back(std::move(row));
    }
    std::uint32_t left = 0;
    for (int tile = 0; tile < Count(tiles); ++tile) left |= tiles[tile] == 1 ? 1u << tile : 0;
    std::vector<bool> chosen(moves.size(), false);
    for (const Row& known : basis) {
        if (!(left & (1u << std::countr_zero(known.tiles)))) continue;
        left ^= known.tiles;
        for (std::size_t m = 0; m < moves.size(); ++m) chosen[m] = chosen[m] != known.sum[m];
    }
    if (left) return std::nullopt;
    std::vector<Move> way;
    for (std::size_t m = 0; m < moves.size(); ++m) {
        if (chosen[m]) way.push_back(moves[m]);
    }
    return way;
}

// Built by flipping an all-0 lid, so playing the same rectangles again solves it.
std::vector<int> WoodBoxStart() {
    WoodBoxBoard board{std::vector<int>(20, 0), 5};
    for (const WoodBoxBoard::Move& move : kWoodBoxRectangles) board.Play(move);
    return board.tiles;
}

void M4WoodBoxItem::Describe(Type<M4WoodBoxItem>& type) {
    type.Field<&M4WoodBoxItem::m_LockImage>();
}

void M4WoodBoxItem::Init(int index, int state, M4WoodBoxLock* lock, const std::vector<SpriteRef>& sprites) {
    ID = index;
    m_Lock = lock;
    SetSprite(state, sprites);
}

void M4WoodBoxItem::SetSprite(int state, const std::vector<SpriteRef>& sprites) {
    m_Key = state;
    Image* image = m_LockImage ? m_LockImage : Get<Image>();
    if (image && InRange(sprites, state)) image->SetSprite(sprites[state]);
}

void M4WoodBoxItem::OnPointerDown(const PointerEvent& /*event*/) {
    if (m_Lock) m_Lock->OnPointerDown(ID);
}

void M4WoodBoxItem::OnPointerEnter(const PointerEvent& /*event*/) {
    if (m_Lock) m_Lock->OnPointerEnter(ID);
}

void M4WoodBoxItem::OnPointerUp(const PointerEvent& /*event*/) {
    if (m_Lock) m_Lock->OnPointerUp();
}

void M4WoodBoxLock::Describe(Type<M4WoodBoxLock>& type) {
    using Lock = M4WoodBoxLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_LockItem>()
        .Field<&Lock::m_InitKey>()
        .Field<&Lock::m_LockSprite>()
        .Field<&Lock::m_ChooseImage>()
        .Field<&Lock::Row>();
}

void M4WoodBoxLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.AtLeast(m_LockItem, 4).Length(m_InitKey, Count(m_LockItem)).Length(m_ChooseImage, Count(m_LockItem));
    data.Length(m_LockSprite, 2);
    // Row is the number of tiles in one row, used as the column count elsewhere. It is compared
    // with 2 first so that a 0 never reaches the division.
    data.That(Row, Row >= 2 && Count(m_LockItem) % Row == 0, "must be 2 or more and divide the tiles into rows");
    data.That(m_InitKey, std::ranges::all_of(m_InitKey, [](int state) { return state == 0 || state == 1; }),
              "must hold only 0 and 1");
}

// The scale is put back because a flip cut short leaves its tile narrowed.
void M4WoodBoxLock::ShowTiles(const std::vector<int>& states) const {
    for (int tile = 0; tile < Count(m_LockItem); ++tile) {
        LockBase::StopPiece(m_LockItem[tile]->GetTrans());
        m_LockItem[tile]->GetTrans()->SetScale(1);
        m_LockItem[tile]->Init(tile, states[tile], const_cast<M4WoodBoxLock*>(this), m_LockSprite);
    }
}

void M4WoodBoxLock::CloseInit() {
    ShowTiles(m_InitKey);
    LockBase::CloseInit();
}

void M4WoodBoxLock::OpenInit() {
    // The tiles know their lock, which takes no more of their events.
    for (int tile = 0; tile < Count(m_LockItem); ++tile) m_LockItem[tile]->m_Lock = this;
    LockBase::OpenInit();
}

WoodBoxBoard M4WoodBoxLock::Board() const {
    WoodBoxBoard board{{}, Row};
    for (const M4WoodBoxItem* tile : m_LockItem) board.tiles.push_back(tile->GetKey());
    return board;
}

// m_ChooseRow holds the distance in columns and m_ChooseList the distance in rows. From 7 to 16
// with Row at 5 they are 1 and -2; OnPointerUp asks only whether both differ from 0.
std::vector<int> M4WoodBoxLock::GetChooseIndex(int tile) {
    const int from = m_ChooseIndex;
    m_ChooseRow = from % Row - tile % Row;
    m_ChooseList = from / Row - tile / Row;
    return WoodBoxBoard::Rectangle(from, tile, Row);
}

void M4WoodBoxLock::HideChoose() const {
    for (Image* highlight : m_ChooseImage) Tweens::Fade(highlight, 0, kHighlightSeconds);
}

bool M4WoodBoxLock::IsComplete() const {
    return Board().IsSolved();
}

void M4WoodBoxLock::OnPointerDown(int tile) {
    // Once solved the lid takes no more presses.
    if (!IsPlayable() || m_Flipping > 0) return;
    if (m_ChooseIndex == -1) m_ChooseIndex = tile;
}

void M4WoodBoxLock::OnPointerEnter(int tile) {
    if (!IsPlayable()) return;
    if (m_IsTest) {
        m_InitKey[tile] ^= 1;
        m_LockItem[tile]->SetSprite(m_InitKey[tile], m_LockSprite);
        return;
    }
    if (m_ChooseIndex == -1 || tile == m_ChooseIndex || tile == m_ChooseIndex2) return;
    HideChoose();
    m_ChooseIndex2 = tile;
    m_ChooseLock = GetChooseIndex(tile);
    for (const int chosen : m_ChooseLock) Tweens::Fade(m_ChooseImage[chosen], 1, kHighlightSeconds);
}

void M4WoodBoxLock::OnPointerUp() {
    if (!IsPlayable()) return;
    if (m_ChooseIndex != -1 && m_ChooseRow != 0 && m_ChooseList != 0 && !m_ChooseLock.empty()) {
        SetCanUITouch(false);
        // Each tile takes one off this count when its flip ends, so only the last to finish gives
        // touches back and tests the lid. The sprite changes at zero width, where the swap does
        // not show.
        m_Flipping = Count(m_ChooseLock);
        for (const int chosen : m_ChooseLock) {
            M4WoodBoxItem* tile = m_LockItem[chosen];
            Sequence::Create(tile->GetTrans())
                .Append(Tweens::ScaleX(tile->GetTrans(), 0, kFlipSeconds))
                .AppendCallback([this, tile] { tile->SetSprite(tile->GetKey() ^ 1, m_LockSprite); })
                .Append(Tweens::ScaleX(tile->GetTrans(), 1, kFlipSeconds))
                .AppendCallback([this] {
                    if (--m_Flipping > 0) return;
                    SetCanUITouch(true);
                    if (!IsComplete()) return;
                    m_IsSkip = false;
                    LockOpen();
                });
        }
    }
    // A press that ends on its own tile, with no other entered, flips nothing: it does not repeat the last rectangle.
    m_ChooseIndex = m_ChooseIndex2 = -1;
    m_ChooseRow = m_ChooseList = 0;
    m_ChooseLock.clear();
    HideChoose();
}

void M4WoodBoxLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        // A skip can come in mid-flip with touches still off, so what the last flip would have
        // done is done here.
        m_Flipping = 0;
        SetCanUITouch(true);
        ShowTiles(std::vector<int>(m_LockItem.size(), 0));
    }
    LockBase::LockOpen();
}

void M4WoodBoxLock::LockReset() {
    LockBase::LockReset();
    if (!IsPlayable()) return;
    m_ChooseIndex = m_ChooseIndex2 = -1;
    HideChoose();
    // This must be tested before the count is zeroed, or touches turned off by OnPointerUp would
    // stay off.
    if (m_Flipping > 0) SetCanUITouch(true);
    m_Flipping = 0;
    ShowTiles(m_InitKey);
}

}  // namespace Hollowmere
