#include "game/chapters/ch6/embroidery.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/input/input.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {

REGISTER_COMPONENT(C6LimitButton);
REGISTER_COMPONENT(C6LockDragNoCross);

void C6LimitButton::Describe(Type<C6LimitButton>& type) {
    type.Extends<M4LockMoveBlank>().Field<&C6LimitButton::m_BlankType>();
}

void C6LimitButton::OnPointerDown(const PointerEvent&) {
    if (m_Lock) m_Lock->KeyDown(m_Index);
}

void C6LimitButton::OnPointerEnter(const PointerEvent&) {
    if (m_Lock) m_Lock->KeyEnter(m_Index);
}

void C6LockDragNoCross::Describe(Type<C6LockDragNoCross>& type) {
    using Lock = C6LockDragNoCross;
    type.Extends<LockBase>()
        .Field<&Lock::m_Row>()
        .Field<&Lock::m_Column>()
        .Field<&Lock::m_InitPoint1>()
        .Field<&Lock::m_InitPoint2>()
        .Field<&Lock::m_InitPoint3>()
        .Field<&Lock::m_LineKey1>()
        .Field<&Lock::m_LineKey2>()
        .Field<&Lock::m_LineKey3>()
        .Field<&Lock::m_Sprites>()
        .Field<&Lock::m_LightSprites>()
        .Field<&Lock::m_ItemColor>()
        .Field<&Lock::m_LineObject>()
        .Field<&Lock::m_Parent>()
        .Field<&Lock::m_BlockImage>()
        .Field<&Lock::m_BlockParent>()
        .Field<&Lock::m_HeadBlockTrans>();
}

void C6LockDragNoCross::Check(DataCheck& check) const {
    FieldCheck fields(check, *this);
    const int cells = m_Row * m_Column;
    check.Require(m_Row >= 2 && m_Column >= 2, "the grid needs two rows and two columns at least");
    check.Require(m_LineObject && m_Parent && m_BlockImage && m_BlockParent && m_HeadBlockTrans,
                  "needs its segment, fill and head templates and their parents");
    fields.Length(m_Triggers, cells).AtLeast(m_InitPoint3, 1);
    fields.That(m_InitPoint3, Colours() <= ColourPaths::kColours, "has more colours than the frame can draw");
    fields.Length(m_LineKey3, Colours()).Length(m_ItemColor, Colours()).Length(m_Sprites, Colours());
    fields.Length(m_LightSprites, Colours());
    for (const Image* trigger : m_Triggers)
        check.Require(!trigger || trigger->Get<C6LimitButton>(), "each hole needs a C6LimitButton");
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
        if (!fields) return;
        endCells.insert(endCells.end(), ends.begin(), ends.end());
        bool isThread = Count(line) >= 2 && line.front() == ends[0] && line.back() == ends[1];
        for (int k = 0; k < Count(line); ++k) {
            ++covered[line[k]];
            if (k > 0) isThread = isThread && Has(ColourPaths::Neighbours(line[k - 1], m_Row, m_Column), line[k]);
        }
        fields.That(m_LineKey3, isThread,
                    "must run through neighbouring holes from a colour's first end to its second");
    }
    std::ranges::sort(endCells);
    check.Require(std::ranges::adjacent_find(endCells) == endCells.end(), "two colours share an end cell");
    fields.That(m_LineKey3, std::ranges::all_of(covered, [](int n) { return n == 1; }),
                "must fill every hole once between them");
}

Image* C6LockDragNoCross::Copy(const Image* original, Node* parent, int cell) const {
    Node* copy = Clone(original->GetNode(), parent);
    copy->SetScale(1);
    copy->SetCanvasPosition(m_Triggers[cell]->GetNode()->CanvasPosition());
    copy->SetActive(true);
    auto* image = copy->Get<Image>();
    // What is drawn over the holes lets the pointer through to them.
    image->SetTakesTouches(false);
    return image;
}

void C6LockDragNoCross::CloseInit() {
    LockBase::CloseInit();
    const int cells = m_Row * m_Column;
    m_Paths = {.width = m_Row, .height = m_Column, .ends = std::vector<int>(cells), .key = std::vector<int>(cells)};
    m_Lines.assign(Colours(), {});
    for (int cell = 0; cell < cells; ++cell) {
        auto* button = m_Triggers[cell]->Get<C6LimitButton>();
        button->m_AdjacentIndex.clear();
        button->InitGrid(cell, m_Row, m_Column);
        m_LimitButton.push_back(button);
        Image* fill = Copy(m_BlockImage, m_BlockParent, cell);
        fill->SetAlpha(0);
        m_BlockOrange.push_back(fill);
    }
    for (int c = 1; c <= Colours(); ++c) {
        for (int cell : m_InitPoint3[c - 1].Array) {
            m_Paths.ends[cell] = c;
            Image* head = Copy(m_BlockImage, m_HeadBlockTrans, cell);
            head->SetSprite(m_Sprites[c - 1]);
            head->SetNativeSize();
            m_HeadImage.push_back(head);
        }
    }
    for (C6LimitButton* button : m_LimitButton) {
        button->Init(this);
        button->m_BlankType = m_Paths.ends[button->m_Index];
    }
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
    return std::ranges::none_of(m_Paths.key, [](int colour) { return colour == 0; });
}

Node* C6LockDragNoCross::CloneLine(int colour, int from, int to) const {
    Image* line = Copy(m_LineObject, m_Parent, from);
    line->SetColor(m_ItemColor[colour - 1]);
    float angle = 0;
    if (to == from - 1) angle = -180;
    if (to == from + m_Row) angle = -90;
    if (to == from - m_Row) angle = 90;
    line->GetNode()->SetRotation(angle);
    return line->GetNode();
}

void C6LockDragNoCross::Redraw() {
    for (int c = 1; c <= Colours(); ++c) {
        for (Node* line : m_Lines[c - 1]) Destroy(line);
        m_Lines[c - 1].clear();
        const std::vector<int>& path = m_Paths.paths[c - 1];
        for (int k = 0; k + 1 < Count(path); ++k) m_Lines[c - 1].push_back(CloneLine(c, path[k], path[k + 1]));
        // A joined colour shows its heads lit.
        const bool isLit = IsJoined(c);
        for (int head = 2 * (c - 1); head < 2 * c; ++head) {
            m_HeadImage[head]->SetSprite(isLit ? m_LightSprites[c - 1] : m_Sprites[c - 1]);
            m_HeadImage[head]->SetNativeSize();
        }
    }
    for (int cell = 0; cell < Count(m_BlockOrange); ++cell) {
        const int c = m_Paths.key[cell];
        if (c > 0) m_BlockOrange[cell]->SetColor(m_ItemColor[c - 1]);
        m_BlockOrange[cell]->SetAlpha(c > 0 ? 1 : 0);
    }
}

void C6LockDragNoCross::KeyDown(int cell) {
    if (!IsPlayable() || !InRange(m_Paths.key, cell)) return;
    m_Paths.Press(cell);
    Redraw();
}

void C6LockDragNoCross::KeyEnter(int cell) {
    if (!IsPlayable() || !m_Paths.isDown || !InRange(m_Paths.key, cell) || m_Paths.last < 0) return;
    if (!Has(m_LimitButton[m_Paths.last]->m_AdjacentIndex, cell)) return;
    PlayEffect("Bo");
    const bool wasDown = m_Paths.isDown;
    m_Paths.Enter(cell);
    Redraw();
    // Drawing stops where a thread reaches its other end; only then is the frame judged.
    if (wasDown && !m_Paths.isDown && IsConnect()) {
        m_IsSkip = false;
        LockOpen();
    }
}

void C6LockDragNoCross::OnUpdate() {
    if (m_Paths.isDown && Input::WasReleased()) m_Paths.Release();
}

void C6LockDragNoCross::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip && !m_BlockOrange.empty()) {
        m_Paths.Release();
        std::ranges::fill(m_Paths.key, 0);
        for (int c = 1; c <= Colours(); ++c) {
            m_Paths.paths[c - 1] = m_LineKey3[c - 1].Array;
            for (int cell : m_Paths.paths[c - 1]) m_Paths.key[cell] = c;
        }
        Redraw();
    }
    LockBase::LockOpen();
}

void C6LockDragNoCross::LockReset() {
    if (!IsPlayable()) return;
    for (int c = 1; c <= Colours(); ++c) m_Paths.Clear(c);
    Redraw();
}

}  // namespace Hollowmere
