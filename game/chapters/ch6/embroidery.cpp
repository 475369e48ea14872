/*
 * Judges and draws a thread puzzle on top of the shared path grid, which keeps the drawn paths and
 * the colour of each hole. Set-up hands the grid the two end cells of each colour; after that the
 * grid's paths are the state that the joined test, the lit ends and the opening test all read.
 * Colours count from 1, because 0 in the grid's key marks an empty hole, while the field arrays
 * and paths count from 0. A skip writes the stored answer into that same state and redraws it.
 */
#include "game/chapters/ch6/embroidery.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {

REGISTER_COMPONENT(C6LimitButton);
REGISTER_COMPONENT(C6LockDragNoCross);

void C6LimitButton::Describe(Type<C6LimitButton>& type) {
    type.Extends<PathGridButton>();
}

void C6LockDragNoCross::Describe(Type<C6LockDragNoCross>& type) {
    using Lock = C6LockDragNoCross;
    type.Extends<PathGridLock>()
        .Field<&Lock::m_InitPoint1>()
        .Field<&Lock::m_InitPoint2>()
        .Field<&Lock::m_InitPoint3>()
        .Field<&Lock::m_LineKey1>()
        .Field<&Lock::m_LineKey2>()
        .Field<&Lock::m_LineKey3>()
        .Field<&Lock::m_LightSprites>();
}

void C6LockDragNoCross::Check(DataCheck& check) const {
    CheckGrid(check);
    FieldCheck fields(check, *this);
    const int cells = m_Row * m_Column;
    fields.AtLeast(m_InitPoint3, 1);
    fields.That(m_InitPoint3, Colours() <= ColourPaths::kColours, "has more colours than the frame can draw");
    fields.Length(m_LineKey3, Colours()).Length(m_ItemColor, Colours()).Length(m_Sprites, Colours());
    fields.Length(m_LightSprites, Colours());
    for (const Image* trigger : m_Triggers)
        check.Require(!trigger || trigger->Get<C6LimitButton>(), "each hole needs a C6LimitButton");
    // The loop below indexes the answers and sprites by colour, so it must not start on lists of
    // the wrong length.
    if (!fields) return;
    // The played layout: two ends a colour, no hole the end of two, and each answer a thread of neighbouring holes
    // from its first end to its second that, with the others, fills the frame.
    std::vector<int> endCells, covered(cells);
    for (int c = 0; c < Colours(); ++c) {
        const std::vector<int>& ends = m_InitPoint3[c].Array;
        const std::vector<int>& line = m_LineKey3[c].Array;
        fields.That(m_InitPoint3, Count(ends) == 2, "needs the two end cells of each colour")
            .Below(m_InitPoint3, ends, cells);
        fields.Below(m_LineKey3, line, cells);
        // Leaves before ends[1] or covered[line[k]] could reach outside its array.
        if (!fields) return;
        endCells.insert(endCells.end(), ends.begin(), ends.end());
        // A thread must run in the stored direction: for ends {0, 5}, a line from 5 to 0 fails
        // even though it joins the same holes.
        bool isThread = Count(line) >= 2 && line.front() == ends[0] && line.back() == ends[1];
        for (int k = 0; k < Count(line); ++k) {
            ++covered[line[k]];
            if (k > 0) isThread = isThread && Has(ColourPaths::Neighbours(line[k - 1], m_Row, m_Column), line[k]);
        }
        fields.That(m_LineKey3, isThread,
                    "must run through neighbouring holes from a colour's first end to its second");
    }
    // Sorting brings equal cells together: ends {0, 5} and {5, 8} become 0, 5, 5, 8, and the
    // neighbouring fives are found.
    std::ranges::sort(endCells);
    check.Require(std::ranges::adjacent_find(endCells) == endCells.end(), "two colours share an end cell");
    // On four holes, the lines {0, 1} and {3, 2} cover each once; {0, 1} and {1, 3} would give the
    // counts 1, 2, 0, 1 and fail twice over.
    fields.That(m_LineKey3, std::ranges::all_of(covered, [](int n) { return n == 1; }),
                "must fill every hole once between them");
}

void C6LockDragNoCross::CloseInit() {
    LockBase::CloseInit();
    std::vector<const std::vector<int>*> ends;
    // The loop takes each colour by reference because the address of its array is kept; a copy's
    // address would dangle after the loop step.
    for (const CustomArrays& colour : m_InitPoint3) ends.push_back(&colour.Array);
    SetUpGrid(ends);
    for (Image* head : m_Heads) head->SetNativeSize();
}

bool C6LockDragNoCross::IsJoined(int colour) const {
    const std::vector<int>& path = m_Paths.paths[colour - 1];
    const std::vector<int>& ends = m_InitPoint3[colour - 1].Array;
    return Count(path) >= 2 && std::ranges::all_of(ends, [&](int cell) { return Has(path, cell); });
}

bool C6LockDragNoCross::IsConnect() const {
    for (int c = 1; c <= Colours(); ++c) {
        if (!IsJoined(c)) return false;
    }
    // Joined pairs alone are not enough: short threads can link all the ends and still leave holes
    // at 0.
    return std::ranges::none_of(m_Paths.key, [](int colour) { return colour == 0; });
}

void C6LockDragNoCross::Redraw() {
    PathGridLock::Redraw();
    // A joined colour shows its ends lit.
    for (int c = 1; c <= Colours(); ++c) {
        const bool isLit = IsJoined(c);
        // Heads lie in pairs by colour, so colour 2 owns heads 2 and 3.
        for (int head = 2 * (c - 1); head < 2 * c; ++head) {
            m_Heads[head]->SetSprite(isLit ? m_LightSprites[c - 1] : m_Sprites[c - 1]);
            m_Heads[head]->SetNativeSize();
        }
    }
}

void C6LockDragNoCross::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip && !m_BlockOrange.empty()) {
        m_Paths.Release();
        // Paths and key describe the same threads and must be rewritten together, before Redraw
        // reads them. Clearing first leaves no colour from the player's own threads.
        std::ranges::fill(m_Paths.key, 0);
        for (int c = 1; c <= Colours(); ++c) {
            m_Paths.paths[c - 1] = m_LineKey3[c - 1].Array;
            for (int cell : m_Paths.paths[c - 1]) m_Paths.key[cell] = c;
        }
        Redraw();
    }
    LockBase::LockOpen();
}

}  // namespace Hollowmere
