/*
 * Lets the player join six pairs of coloured cells by dragging paths over a grid. Cell buttons
 * pass presses and entered cells to PathGridLock, which hands them to ColourPaths and then redraws
 * lines and fills from its state. ColourPaths keeps two views in step: `paths` lists each colour's
 * cells in drawn order, and `key` names the colour holding each cell. SetUpGrid must run before
 * any stroke, since it sizes the grid and ties the buttons to the lock. M4LockDragNoCross supplies
 * the ends and draws the answers on a skip.
 */
#include "game/chapters/ch4/path_grid.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/input/input.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr char kStepSound[] = "Bo";

}  // namespace

REGISTER_COMPONENT(M4LockMoveBlank);
REGISTER_COMPONENT(M4LimitButton);
REGISTER_COMPONENT(M4APSPLimitLine);
REGISTER_COMPONENT(M4LockDragNoCross);

// The rules.

std::vector<int> ColourPaths::Neighbours(int i, int R, int C) {
    // Corners are tested first, then edges, then the inside, and each test relies on those before
    // it. R is the cells in a row and C the rows, both at least 2: in a 6 by 6 grid cell 0 gives 1
    // and 6, and cell 17, on the right edge, gives 16, 23 and 11.
    if (i == 0) return {1, R};
    if (i == R - 1) return {i - 1, i + R};
    if (i == R * (C - 1)) return {i + 1, i - R};
    if (i == R * C - 1) return {i - 1, i - R};
    if (0 < i && i < R - 1) return {i + 1, i - 1, i + R};
    if (R * (C - 1) < i && i < R * C - 1) return {i + 1, i - 1, i - R};
    if (i % R == 0) return {i + 1, i + R, i - R};
    if (i % R == R - 1) return {i - 1, i + R, i - R};
    return {i + 1, i - 1, i + R, i - R};
}

void ColourPaths::Clear(int c) {
    // Colours count from 1, so colour c has its path at c - 1. The keys are freed first, while the
    // path still lists its cells.
    for (int cell : paths[c - 1]) key[cell] = 0;
    paths[c - 1].clear();
}

void ColourPaths::Cut(int c, int cell, bool withCell) {
    std::vector<int>& path = paths[c - 1];
    int found = -1;
    // Index 0 is left out of the search, so a cut at the path's start leaves `found` at -1, as for
    // a cell not on the path.
    for (int at = Count(path) - 1; at >= 1; --at) {
        if (path[at] == cell) {
            found = at;
            break;
        }
    }
    // The start cell is never removed. With path {0, 1, 2, 8} and a cut at 2, withCell leaves {0,
    // 1}, and without it {0, 1, 2} remains.
    while (Count(path) > 1 && (withCell ? Count(path) - 1 >= found : Count(path) - 1 > found)) {
        key[path.back()] = 0;
        path.pop_back();
    }
}

void ColourPaths::Press(int cell) {
    const int end = ends[cell];
    if (end == 0) {
        // The pressed cell stays on the path as its new tip, so its key still names the colour to
        // go on with. An empty cell gives colour 0, and Enter then draws nothing.
        if (key[cell] > 0) Cut(key[cell], cell, false);
        colour = key[cell];
    } else {
        // Either end may be pressed, even of a joined pair: the whole old path goes and this cell
        // becomes the new start.
        Clear(end);
        paths[end - 1] = {cell};
        key[cell] = end;
        startEnd[end - 1] = cell;
        colour = end;
    }
    last = cell;
    isDown = true;
}

bool ColourPaths::Enter(int cell) {
    const int c = colour;
    if (c < 1 || c > kColours) return false;
    // Another colour's end cannot be crossed. `last` stays put, so the stroke can still go on from
    // the cell before.
    if (ends[cell] != 0 && ends[cell] != c) return false;
    const int held = key[cell];
    if (held == 0) {
        last = cell;
        key[cell] = c;
        paths[c - 1].push_back(cell);
        // The start already holds the colour, so an end of this colour found empty is the other
        // one: the pair is joined and the stroke stops.
        if (ends[cell] != c) return false;
        isDown = false;
        return IsConnected();
    }
    if (held != c) {
        // This cell cannot be the other path's start, since that is an end cell and was refused
        // above, so the cut does free it.
        Cut(held, cell, true);
        key[cell] = c;
        paths[c - 1].push_back(cell);
        last = cell;
        return false;
    }
    last = cell;
    // Going back over its own path shortens it: with {0, 1, 2} drawn, entering 1 leaves {0, 1}.
    if (ends[cell] != c || cell == startEnd[c - 1]) {
        Cut(c, cell, false);
        return false;
    }
    isDown = false;
    return IsConnected();
}

void ColourPaths::Release() {
    isDown = false;
    last = -1;
    colour = -1;
}

// Checks that both ends lie on each path, not that its cells touch; KeyEnter sees to that by
// passing on neighbours only.
bool ColourPaths::IsConnected() const {
    for (int c = 1; c <= kColours; ++c) {
        const std::vector<int>& path = paths[c - 1];
        int endsOnPath = 0;
        for (int cell = 0; cell < Count(ends); ++cell) {
            if (ends[cell] == c && Has(path, cell)) ++endsOnPath;
        }
        if (Count(path) < 2 || endsOnPath < 2) return false;
    }
    return true;
}

// The cells.

void M4LockMoveBlank::Describe(Type<M4LockMoveBlank>& type) {
    type.Extends<GameBase>()
        .Field<&M4LockMoveBlank::m_Index>()
        .Field<&M4LockMoveBlank::m_Row>()
        .Field<&M4LockMoveBlank::m_Column>();
}

void M4LockMoveBlank::InitGrid(int SetIndex, int SetRow, int SetColumn) {
    m_Index = SetIndex;
    m_Row = SetRow;
    m_Column = SetColumn;
    ResetInfo();
}

void M4LockMoveBlank::ResetInfo() {
    for (int cell : ColourPaths::Neighbours(m_Index, m_Row, m_Column)) m_AdjacentIndex.push_back(cell);
}

void PathGridButton::Describe(Type<PathGridButton>& type) {
    type.Extends<M4LockMoveBlank>().Field<&PathGridButton::m_BlankType>();
}

void PathGridButton::OnPointerDown(const PointerEvent&) {
    if (m_Lock) m_Lock->KeyDown(m_Index);
}

void PathGridButton::OnPointerEnter(const PointerEvent&) {
    if (m_Lock) m_Lock->KeyEnter(m_Index);
}

void M4LimitButton::Describe(Type<M4LimitButton>& type) {
    type.Extends<PathGridButton>();
}

void M4APSPLimitLine::Describe(Type<M4APSPLimitLine>& type) {
    type.Extends<GameBase>().Field<&M4APSPLimitLine::m_image>();
}

// What every path grid shares.

void PathGridLock::Describe(Type<PathGridLock>& type) {
    using Lock = PathGridLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_Row>()
        .Field<&Lock::m_Column>()
        .Field<&Lock::m_ItemColor>()
        .Field<&Lock::m_Sprites>()
        .Field<&Lock::m_LineObject>()
        .Field<&Lock::m_Parent>()
        .Field<&Lock::m_BlockImage>()
        .Field<&Lock::m_BlockParent>()
        .Field<&Lock::m_HeadBlockTrans>();
}

void PathGridLock::CheckGrid(DataCheck& check) const {
    check.Require(m_Row >= 2 && m_Column >= 2, "the grid needs two rows and two columns at least");
    check.Require(m_LineObject && m_Parent && m_BlockImage && m_BlockParent && m_HeadBlockTrans,
                  "needs its segment, fill and end templates and their parents");
    FieldCheck(check, *this).Length(m_Triggers, m_Row * m_Column);
    for (const Image* trigger : m_Triggers)
        check.Require(!trigger || trigger->Get<PathGridButton>(), "each cell needs a cell button");
}

Image* PathGridLock::Copy(const Image* original, Node* parent, int cell) const {
    Node* copy = Clone(original->GetNode(), parent);
    copy->SetScale(1);
    copy->SetCanvasPosition(m_Triggers[cell]->GetNode()->CanvasPosition());
    copy->SetActive(true);
    auto* image = copy->Get<Image>();
    // What is drawn over the cells lets the pointer through to them.
    image->SetTakesTouches(false);
    return image;
}

// Appends to the button, fill and head lists without emptying them, so a second run would double
// them.
void PathGridLock::SetUpGrid(const std::vector<const std::vector<int>*>& ends) {
    const int cells = m_Row * m_Column;
    m_Paths = {.width = m_Row, .height = m_Column, .ends = std::vector<int>(cells), .key = std::vector<int>(cells)};
    for (int cell = 0; cell < cells; ++cell) {
        auto* button = m_Triggers[cell]->Get<PathGridButton>();
        button->m_AdjacentIndex.clear();
        button->InitGrid(cell, m_Row, m_Column);
        m_LimitButton.push_back(button);
        Image* fill = Copy(m_BlockImage, m_BlockParent, cell);
        fill->SetAlpha(0);
        m_BlockOrange.push_back(fill);
    }
    // Heads are added colour by colour, the order in which M4LockDragNoCross::CloseInit tints
    // them.
    for (int c = 1; c <= Count(ends); ++c) {
        for (int cell : *ends[c - 1]) {
            m_Paths.ends[cell] = c;
            Image* head = Copy(m_BlockImage, m_HeadBlockTrans, cell);
            head->SetSprite(m_Sprites[c - 1]);
            m_Heads.push_back(head);
        }
    }
    for (PathGridButton* button : m_LimitButton) {
        button->Init(this);
        button->m_BlankType = m_Paths.ends[button->m_Index];
    }
}

Node* PathGridLock::Segment(int colour, int from, int to) const {
    Image* line = Copy(m_LineObject, m_Parent, from);
    line->SetColor(m_ItemColor[colour - 1]);
    // The angles fit neighbouring cells: with six to a row, 8 to 9 gives 0, 8 to 7 gives -180, 8
    // to 14 gives -90 and 8 to 2 gives 90.
    float angle = 0;
    if (to == from - 1) angle = -180;
    if (to == from + m_Row) angle = -90;
    if (to == from - m_Row) angle = 90;
    line->GetNode()->SetRotation(angle);
    return line->GetNode();
}

// Rebuilds all segments, since one step can change two paths, the stroke's own and the one it
// cuts. A path of six cells gets five segments, a single cell none.
void PathGridLock::Redraw() {
    for (int c = 1; c <= ColourPaths::kColours; ++c) {
        for (Node* line : m_Lines[c - 1]) Destroy(line);
        m_Lines[c - 1].clear();
        const std::vector<int>& path = m_Paths.paths[c - 1];
        for (int k = 0; k + 1 < Count(path); ++k) m_Lines[c - 1].push_back(Segment(c, path[k], path[k + 1]));
    }
    for (int cell = 0; cell < Count(m_BlockOrange); ++cell) {
        const int c = m_Paths.key[cell];
        if (c > 0) m_BlockOrange[cell]->SetColor(m_ItemColor[c - 1]);
        m_BlockOrange[cell]->SetAlpha(c > 0 ? 1 : 0);
    }
}

void PathGridLock::KeyDown(int cell) {
    // A solved grid, or one set up solved from the save, which has no cells, takes no more strokes.
    if (!IsPlayable() || !InRange(m_Paths.key, cell)) return;
    m_Paths.Press(cell);
    Redraw();
}

void PathGridLock::KeyEnter(int cell) {
    if (!IsPlayable() || !m_Paths.isDown || !InRange(m_Paths.key, cell) || m_Paths.last < 0) return;
    // A diagonal step or a jump over a cell is ignored, and the stroke waits at `last` until one
    // of its neighbours is entered. Segment relies on this too.
    if (!Has(m_LimitButton[m_Paths.last]->m_AdjacentIndex, cell)) return;
    PlayEffect(kStepSound);
    const bool isEveryPairJoined = m_Paths.Enter(cell);
    Redraw();
    if (IsOpenedByStroke(isEveryPairJoined)) {
        m_IsSkip = false;
        LockOpen();
    }
}

double PathGridLock::SecondsUntilDue() const {
    return Time::DueWhile(m_Paths.isDown);
}

void PathGridLock::OnUpdate() {
    // The buttons report presses and entries only, so the release is read here, wherever the
    // pointer is by then.
    if (m_Paths.isDown && Input::WasReleased()) m_Paths.Release();
}

void PathGridLock::LockReset() {
    if (!IsPlayable()) return;
    for (int c = 1; c <= ColourPaths::kColours; ++c) m_Paths.Clear(c);
    Redraw();
}

// The chapter's path grid.

void M4LockDragNoCross::Describe(Type<M4LockDragNoCross>& type) {
    using Lock = M4LockDragNoCross;
    type.Extends<PathGridLock>()
        .Field<&Lock::InitPointRed>()
        .Field<&Lock::InitPointOrange>()
        .Field<&Lock::InitPointGreen>()
        .Field<&Lock::InitPointYellow>()
        .Field<&Lock::InitPointLblue>()
        .Field<&Lock::InitPointGrey>()
        .Field<&Lock::m_LineRedKey>()
        .Field<&Lock::m_LineOrangeKey>()
        .Field<&Lock::m_LineGreenKey>()
        .Field<&Lock::m_LineYellowKey>()
        .Field<&Lock::m_LineBlueKey>()
        .Field<&Lock::m_LineGreyKey>();
}

std::array<const std::vector<int>*, ColourPaths::kColours> M4LockDragNoCross::Ends() const {
    // The order fixes the colour numbers 1 to 6 and has to match Solutions, m_ItemColor and
    // m_Sprites.
    return {&InitPointRed, &InitPointOrange, &InitPointGreen, &InitPointYellow, &InitPointLblue, &InitPointGrey};
}

std::array<const std::vector<int>*, ColourPaths::kColours> M4LockDragNoCross::Solutions() const {
    return {&m_LineRedKey, &m_LineOrangeKey, &m_LineGreenKey, &m_LineYellowKey, &m_LineBlueKey, &m_LineGreyKey};
}

void M4LockDragNoCross::Check(DataCheck& check) const {
    CheckGrid(check);
    FieldCheck fields(check, *this);
    const int cells = m_Row * m_Column;
    fields.Length(m_ItemColor, ColourPaths::kColours).Length(m_Sprites, ColourPaths::kColours);
    for (const Image* trigger : m_Triggers)
        check.Require(!trigger || trigger->Get<M4LimitButton>(), "each cell needs an M4LimitButton");
    std::vector<int> endCells;
    for (const std::vector<int>* ends : Ends()) {
        fields.That(*ends, Count(*ends) == 2, "needs the two end cells of its colour");
        fields.Below(*ends, cells);
        endCells.insert(endCells.end(), ends->begin(), ends->end());
    }
    // Sorting brings equal cells together for adjacent_find. In SetUpGrid a shared cell would keep
    // only the later colour, leaving the earlier one with a single end that can never be joined.
    std::ranges::sort(endCells);
    check.Require(std::ranges::adjacent_find(endCells) == endCells.end(), "two colours share an end cell");
    for (const std::vector<int>* solution : Solutions()) fields.Below(*solution, cells);
}

void M4LockDragNoCross::CloseInit() {
    LockBase::CloseInit();
    const auto ends = Ends();
    SetUpGrid({ends.begin(), ends.end()});
    // The knots take their colour's tint.
    for (int head = 0, c = 1; c <= ColourPaths::kColours; ++c) {
        for (int k = 0; k < Count(*ends[c - 1]); ++k) m_Heads[head++]->SetColor(m_ItemColor[c - 1]);
    }
}

void M4LockDragNoCross::LockOpen() {
    if (!CanOpen()) return;
    // m_BlockOrange is empty when SetUpGrid has not run, and then there are no fills to colour.
    if (m_IsSkip && !m_BlockOrange.empty()) {
        // The answer is drawn over whatever the player has drawn.
        const auto solutions = Solutions();
        for (int c = 1; c <= ColourPaths::kColours; ++c) {
            const std::vector<int>& path = *solutions[c - 1];
            for (int k = 1; k < Count(path); ++k) {
                // Kept apart from m_Lines, so Redraw does not destroy them.
                m_SkipLines.push_back(Segment(c, path[k - 1], path[k]));
                m_BlockOrange[path[k]]->SetColor(m_ItemColor[c - 1]);
                m_BlockOrange[path[k]]->SetAlpha(1);
            }
        }
    }
    LockBase::LockOpen();
}

}  // namespace Hollowmere
