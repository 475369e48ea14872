/*
 * Runs a two-colour floor puzzle on one list of tile values, `m_MyKey`, beside the drawn layout,
 * whose non-zero cells are the tiles that can't be turned. `Check` proves the sizes and values of
 * the lists, and the rest indexes them on that strength. `CloseInit` draws a layout and
 * `InitSprite` lays it out; a tap then changes one value, and a full floor goes to
 * `GetErrorIndex`, which leads to `LockOpen` or to a flicker that holds input until
 * `FlickerActionOver`.
 */
#include "game/chapters/ch8/hall_floor.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

// The values and the set tiles come from separate lists, because a tile the player has coloured is
// non-zero in `values` but still loose in `layout`.
TwoColourGrid GridOf(const std::vector<int>& values, const std::vector<int>& layout) {
    TwoColourGrid grid;
    for (int cell = 0; cell < TwoColourGrid::kCells; ++cell) {
        grid.cells[cell] = values[cell];
        grid.fixed[cell] = layout[cell] != 0;
    }
    return grid;
}

}  // namespace

REGISTER_COMPONENT(C8OthelloLock);
REGISTER_BOARD(C8OthelloLock);

void C8OthelloLock::Describe(Type<C8OthelloLock>& type) {
    using Lock = C8OthelloLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_Row>()
        .Field<&Lock::m_List>()
        .Field<&Lock::m_InitKeys>()
        .Field<&Lock::m_Keys>()
        .Field<&Lock::m_Sprites>()
        .Field<&Lock::m_SpriteImage>()
        .Field<&Lock::m_MainSpriteImage>()
        .Field<&Lock::m_BackImage>()
        .Field<&Lock::m_ErrorImage>()
        .Field<&Lock::m_ErrorLight>()
        .Operation("SetLightActive", &Lock::SetLightActive)
        .Operation("FlickerActionOver", &Lock::FlickerActionOver);
}

std::vector<CustomArrays> C8OthelloLock::ShippedLayouts(const std::array<Ch8Layouts::Floor, kLayouts>& floors) {
    std::vector<CustomArrays> rows;
    for (const Ch8Layouts::Floor& floor : floors) rows.push_back({{floor.begin(), floor.end()}});
    return rows;
}

void C8OthelloLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.That(m_Row, m_Row == TwoColourGrid::kSide, "must be 6")
        .That(m_List, m_List == TwoColourGrid::kSide, "must be 6")
        .Length(m_Sprites, TwoColourGrid::kValues)
        .Length(m_Triggers, TwoColourGrid::kCells)
        .Length(m_SpriteImage, TwoColourGrid::kCells)
        .Length(m_BackImage, TwoColourGrid::kCells)
        .Length(m_ErrorImage, m_Row + m_List)
        .Length(m_InitKeys, kLayouts)
        .Length(m_Keys, kLayouts)
        .Set(m_ErrorLight)
        .That(m_MainSpriteImage, Count(m_MainSpriteImage) <= TwoColourGrid::kCells, "has more entries than cells")
        .That(m_MainSpriteImage, !Has(m_MainSpriteImage, nullptr), "has a gap");
    // The loop below indexes both lists by layout, so it must not run unless their lengths have
    // passed; the second early return guards the cell indexes in the same way.
    if (!data) return;
    for (int layout = 0; layout < kLayouts; ++layout) {
        const std::vector<int>& start = m_InitKeys[layout].Array;
        const std::vector<int>& solution = m_Keys[layout].Array;
        data.That(m_InitKeys, Count(start) == TwoColourGrid::kCells, "needs 36 values a layout")
            .That(m_Keys, Count(solution) == TwoColourGrid::kCells, "needs 36 values a solution");
        if (!data) return;
        data.Below(m_InitKeys, start, TwoColourGrid::kValues)
            .Below(m_Keys, solution, TwoColourGrid::kValues)
            .That(m_InitKeys, Has(start, 0), "has a layout with no loose tile, which would start solved")
            .That(m_Keys, TwoColourGrid::Errors(solution).empty(), "has a solution that fails the checks");
        // A set tile must keep its colour in the solution, or the skip would repaint it: a start
        // of 1 needs a solution of 1, while a start of 0 takes either colour. The loop ends at the
        // first failure.
        for (int cell = 0; cell < TwoColourGrid::kCells && data; ++cell) {
            data.That(m_Keys, start[cell] == 0 || start[cell] == solution[cell],
                      "has a solution that changes a set tile of its layout");
        }
    }
}

void C8OthelloLock::CloseInit() {
    m_CurrIndex = Random::Range(0, kLayouts);
    // Sized before `InitSprite`, which writes by index and doesn't grow the list. Layout 0 can
    // stand for whichever was drawn, as `Check` holds them all to the same length.
    m_MyKey.assign(m_InitKeys[0].Array.size(), 0);
    InitSprite();
    LockBase::CloseInit();
}

void C8OthelloLock::InitSprite() {
    const std::vector<int>& layout = m_InitKeys[m_CurrIndex].Array;
    for (int cell = 0; cell < Count(m_Triggers); ++cell) {
        m_MyKey[cell] = layout[cell];
        ShowCell(cell);
        // Touches and backing are opposites: a loose tile takes taps and has no backing, a set one
        // the reverse.
        m_Triggers[cell]->SetTakesTouches(layout[cell] == 0);
        m_BackImage[cell]->GetNode()->SetActive(layout[cell] != 0);
    }
}

void C8OthelloLock::ShowCell(int cell) const {
    const SpriteRef& sprite = m_Sprites[m_MyKey[cell]];
    m_SpriteImage[cell]->SetSprite(sprite);
    if (InRange(m_MainSpriteImage, cell)) m_MainSpriteImage[cell]->SetSprite(sprite);
}

void C8OthelloLock::Btn_TriggerClick(int cell) {
    if (!IsPlayable() || !InRange(m_MyKey, cell) || m_InitKeys[m_CurrIndex].Array[cell] != 0) return;
    LockBase::Btn_TriggerClick(cell);
    // Steps through the sprites and wraps: with three of them 0 becomes 1, 1 becomes 2, and 2
    // becomes (2 + 1) % 3 = 0, bare again.
    m_MyKey[cell] = (m_MyKey[cell] + 1) % Count(m_Sprites);
    ShowCell(cell);
    // A tap that brings a tile round to bare also ends here, so a full floor can be changed
    // without being judged until its last bare tile is coloured.
    if (Has(m_MyKey, 0)) return;
    const std::vector<int> lines = GetErrorIndex();
    if (lines.empty()) return LockOpen();
    // Input stays off during the flicker, so the floor can't change under the lit lines;
    // `FlickerActionOver` gives it back.
    SetCanTouch(false);
    ShowErrors(lines);
    FlickerAction([this] { FlickerActionOver(); });
}

void C8OthelloLock::ShowErrors(const std::vector<int>& lines) const {
    for (const int line : lines) m_ErrorImage[line]->GetNode()->SetActive(true);
}

void C8OthelloLock::FlickerActionOver() {
    SetCanTouch(true);
    for (Image* line : m_ErrorImage) line->GetNode()->SetActive(false);
}

void C8OthelloLock::SetLightActive(bool isActive) {
    if (m_ErrorLight) m_ErrorLight->SetActive(isActive);
}

void C8OthelloLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        // The solution replaces the layout before `InitSprite` reads it, so one pass shows every
        // tile, turns its touches off and puts its backing on.
        m_InitKeys[m_CurrIndex].Array = m_Keys[m_CurrIndex].Array;
        InitSprite();
    }
    LockBase::LockOpen();
}

void C8OthelloLock::LockReset() {
    if (!IsPlayable()) return;
    LockBase::LockReset();
    InitSprite();
}

TwoColourGrid C8OthelloLock::Board() const {
    return GridOf(m_MyKey, m_InitKeys[m_CurrIndex].Array);
}

std::vector<std::pair<std::string, TwoColourGrid>> C8OthelloLock::Deals() const {
    std::vector<std::pair<std::string, TwoColourGrid>> deals;
    for (int layout = 0; layout < Count(m_InitKeys); ++layout) {
        const std::vector<int>& start = m_InitKeys[layout].Array;
        // The start serves as both values and layout, so its coloured tiles come out fixed and its
        // bare ones loose.
        deals.emplace_back("layout " + std::to_string(layout), GridOf(start, start));
    }
    return deals;
}

}  // namespace Hollowmere
