#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace Engine {

/// A component that sizes or places nodes at the end of each frame.
class LayoutRule : public Component {
public:
    void OnEnable() override;
    /// Whether it changed anything.
    virtual bool Apply() = 0;
};

/// Lays out the node and all below it now, for code that needs the result within the frame.
void UpdateLayout(Node* node);

/// Places the node's active children, by their sizes. It places them again only when the arrangement changes, so a
/// child may be tweened away from its place.
class LayoutGroup : public LayoutRule {
public:
    static void Describe(Type<LayoutGroup>& type);

    /// What the children take up, with the padding.
    Vec2 PreferredSize() const;
    /// Puts the children back in their places at the end of the frame.
    void Refresh() { m_Applied.clear(); }
    bool Apply() override;

protected:
    /// A child's rectangle, measured right and down from the top left corner of all of them.
    struct Slot {
        Node* node;
        Vec2 corner, size;
        bool operator==(const Slot&) const = default;
    };

    /// Fills in the slots, which come with their nodes' sizes. Gives the size of the whole.
    virtual Vec2 Arrange(std::vector<Slot>& slots, Vec2 room) const = 0;
    /// Where things stand in spare room: 0 is left or top, 1 right or bottom.
    Vec2 Alignment() const;

private:
    std::vector<Slot> Slots() const;
    Vec2 Margins() const { return {m_Padding.x + m_Padding.z, m_Padding.y + m_Padding.w}; }

    Vec4 m_Padding{0};
    TextAlign m_Align = TextAlign::TopLeft;
    bool m_IsReversed = false;
    std::vector<Slot> m_Applied;
};

/// One row or one column.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Type<LineLayout>& type);

    float Spacing() const { return m_Spacing; }

protected:
    explicit LineLayout(int axis) : m_Axis(axis) {}
    Vec2 Arrange(std::vector<Slot>& slots, Vec2 room) const override;

private:
    int m_Axis;
    float m_Spacing = 0;
    bool m_FillsAcross = false;
};

class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Equal cells, row by row.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

    Vec2 Spacing() const { return m_Spacing; }

protected:
    Vec2 Arrange(std::vector<Slot>& slots, Vec2 room) const override;

private:
    Vec2 m_Cell{100};
    Vec2 m_Spacing{0};
    int m_Columns = 0;  ///< 0 is as many as fit
};

/// Lets a child step out of its parent's layout.
class LayoutElement : public Component {
public:
    static void Describe(Type<LayoutElement>& type);

    bool IgnoresLayout() const { return m_IgnoresLayout; }
    void SetIgnoresLayout(bool ignores);

private:
    bool m_IgnoresLayout = false;
};

/// Sizes the node to its layout group, or else to its graphic.
class SizeFitter : public LayoutRule {
public:
    static void Describe(Type<SizeFitter>& type);
    bool Apply() override;

private:
    bool m_FitsWidth = false;
    bool m_FitsHeight = false;
    Vec2 m_Min{0};
    Vec2 m_Max{1e6f};
};

}  // namespace Engine
