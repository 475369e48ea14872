/*
 * Positions the children of layout groups and fits nodes to their content. Rules register when
 * enabled, and a system in the layout phase applies them in passes until none reports a change;
 * `UpdateLayout` does the same for one subtree on demand. A group collects its children as slots,
 * lets its `Arrange` place them from the top left with y downward, and only then writes the poses.
 * `SizeFitter` asks for a group's preferred size, which runs the same `Arrange` on slots without
 * moving a node.
 */
#include "engine/ui/layout.h"

#include "engine/base/lists.h"
#include "engine/runtime.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

/// Sizes flow both up and down the tree, so the rules run until nothing changes. Rules that fight are cut off.
constexpr int kMaxPasses = 8;

template <class Rules>
void Settle(const Rules& rules) {
    bool hasChanged = true;
    for (int pass = 0; hasChanged && pass < kMaxPasses; ++pass) {
        hasChanged = false;
        for (LayoutRule* rule : rules) {
            // Later rules in a pass already see what earlier ones changed. `Apply` must report
            // false once nothing moves, or the passes run to the limit. It must not enable a rule
            // either, since `OnEnable` may append to the list being walked.
            if (rule->IsEnabled()) hasChanged |= rule->Apply();
        }
    }
}

struct LayoutSystem {
    LayoutSystem() {
        AddSystem(Phase::Layout, [this] {
            // Rules that were destroyed or stopped leave the list here, before `Settle` would call
            // them.
            std::erase_if(rules, [](const Ref<LayoutRule>& rule) { return !rule || !rule->IsRunning(); });
            Settle(rules);
        });
    }

    std::vector<Ref<LayoutRule>> rules;
};

/// One number, `[x, y]` or `[left, bottom, right, top]`.
Vec4 ReadPadding(const SceneValue& value) {
    Vec4 all;
    if (value.AsList().size() == 4) {
        Read(value, all);
        return all;
    }
    Vec2 both;
    Read(value, both);
    // `[8, 4]` becomes 8 at the left and right and 4 at the bottom and top.
    return {both, both};
}

}  // namespace

void LayoutRule::OnEnable() {
    auto& rules = Global<LayoutSystem>().rules;
    // A rule switched off and on again between two layout phases is still listed, and a second
    // entry would apply it twice in a pass.
    if (std::ranges::find(rules, this, &Ref<LayoutRule>::Get) == rules.end()) rules.emplace_back(this);
}

// For callers that need the result before the next layout phase. Only rules found through this
// node take part, not those of its ancestors.
void UpdateLayout(Node* node) {
    Settle(node->GetAllInChildren<LayoutRule>());
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", [](LayoutGroup& group, const SceneValue& value) { group.m_Padding = ReadPadding(value); })
        .Field("align", &LayoutGroup::m_Align)
        .Field("reverse", &LayoutGroup::m_IsReversed);
}

Vec2 LayoutGroup::Alignment() const {
    const int index = static_cast<int>(m_Align);
    // Relies on the enum's order, three across and then the next row down: index 5 gives (1, .5),
    // the right edge at mid height.
    return Vec2(index % 3, index / 3) * .5f;
}

std::vector<LayoutGroup::Slot> LayoutGroup::Slots() const {
    std::vector<Slot> slots;
    for (Node* child : GetNode()->Children()) {
        if (!child->IsActive()) continue;
        const auto* element = child->Get<LayoutElement>();
        // The flag counts only while its element is enabled.
        if (element && element->IsEnabled() && element->IgnoresLayout()) continue;
        slots.push_back({child, Vec2(0), child->Size()});
    }
    if (m_IsReversed) std::ranges::reverse(slots);
    return slots;
}

Vec2 LayoutGroup::PreferredSize() const {
    std::vector<Slot> slots = Slots();
    // The present size is passed as room, so a grid without fixed columns takes their number from
    // the node's current width.
    return Arrange(slots, GetNode()->Size() - Margins()) + Margins();
}

bool LayoutGroup::Apply() {
    std::vector<Slot> slots = Slots();
    const Vec2 room = GetNode()->Size() - Margins();
    // Spare room is shared out by the alignment: content 120 wide in a room of 200, centred,
    // starts 40 after the left padding. The top padding is used because corners count downward.
    const Vec2 start = Vec2(m_Padding.x, m_Padding.w) + (room - Arrange(slots, room)) * Alignment();
    for (Slot& slot : slots) slot.corner += start;
    // Unchanged slots leave the nodes alone and report no change, which is what lets the passes
    // end.
    if (slots == m_Applied) return false;

    for (const Slot& slot : slots) {
        Pose pose = slot.node->GetPose();
        pose.anchorMin = pose.anchorMax = {0, 1};
        pose.size = slot.size;
        // Turns a top left corner into a pivot position with y upward. Corner (10, 20), size (100,
        // 40) and a central pivot give (60, -40).
        pose.position = {slot.corner.x + slot.size.x * pose.pivot.x, -slot.corner.y - slot.size.y * (1 - pose.pivot.y)};
        slot.node->SetPose(pose);
    }
    m_Applied = std::move(slots);
    return true;
}

REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);
void LineLayout::Describe(Type<LineLayout>& type) {
    type.Extends<LayoutGroup>().Field("spacing", &LineLayout::m_Spacing).Field("fill", &LineLayout::m_FillsAcross);
}

Vec2 LineLayout::Arrange(std::vector<Slot>& slots, Vec2 room) const {
    const int across = 1 - m_Axis;
    Vec2 whole(0);
    for (Slot& slot : slots) {
        // Comes before the sums below, so that they measure the stretched size.
        if (m_FillsAcross) slot.size[across] = room[across];
        // Spacing goes before each slot but the first: three slots of 50 with spacing 10 start at
        // 0, 60 and 120 and take 170.
        if (&slot != slots.data()) whole[m_Axis] += m_Spacing;
        slot.corner[m_Axis] = whole[m_Axis];
        whole[m_Axis] += slot.size[m_Axis];
        whole[across] = std::max(whole[across], slot.size[across]);
    }
    // Needs its own loop, as the widest slot is known only after the first. A slot of 20 beside
    // one of 40, centred, moves by 10.
    for (Slot& slot : slots) slot.corner[across] = (whole[across] - slot.size[across]) * Alignment()[across];
    return whole;
}

REGISTER_COMPONENT(GridLayout);
void GridLayout::Describe(Type<GridLayout>& type) {
    type.Extends<LayoutGroup>()
        .Field("cell", &GridLayout::m_Cell)
        .Field("spacing", &GridLayout::m_Spacing)
        .Field("columns", &GridLayout::m_Columns);
}

Vec2 GridLayout::Arrange(std::vector<Slot>& slots, Vec2 room) const {
    // Also keeps the clamp below valid, since its upper bound is the number of slots.
    if (slots.empty()) return Vec2(0);
    const Vec2 step = m_Cell + m_Spacing;
    // A row has one gap fewer than cells, so one spacing is added to the room: 320 with cells of
    // 100 and spacing 10 gives 330 / 110, or 3. The .01 absorbs rounding, and the lower limit on
    // the step avoids a division by zero.
    const int fitting = static_cast<int>((room.x + m_Spacing.x + .01f) / std::max(step.x, 1.f));
    const int columns = std::clamp(m_Columns > 0 ? m_Columns : fitting, 1, Count(slots));
    for (int i = 0; i < Count(slots); ++i) {
        slots[i].corner = step * Vec2(i % columns, i / columns);
        slots[i].size = m_Cell;
    }
    // Rows are rounded up, so 7 slots in 3 columns take 3, and the gap after the last row and
    // column is taken off.
    return step * Vec2(columns, (Count(slots) + columns - 1) / columns) - m_Spacing;
}

REGISTER_COMPONENT(LayoutElement);
void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("ignore", &LayoutElement::m_IgnoresLayout);
}

void LayoutElement::SetIgnoresLayout(bool ignores) {
    m_IgnoresLayout = ignores;
    const Node* parent = GetNode()->Parent();
    // The flag affects the parent's arrangement, so the parent's group is refreshed, if there is
    // one.
    if (auto* group = parent ? parent->Get<LayoutGroup>() : nullptr) group->Refresh();
}

REGISTER_COMPONENT(SizeFitter);
void SizeFitter::Describe(Type<SizeFitter>& type) {
    type.Field("width", &SizeFitter::m_FitsWidth)
        .Field("height", &SizeFitter::m_FitsHeight)
        .Field("min", &SizeFitter::m_Min)
        .Field("max", &SizeFitter::m_Max);
}

bool SizeFitter::Apply() {
    const auto* group = Get<LayoutGroup>();
    const auto* graphic = Get<Graphic>();
    if (!group && !graphic) return false;
    bool hasChanged = false;
    // The width first, since the height of a text or a grid follows from it.
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? m_FitsWidth : m_FitsHeight)) continue;
        // A group takes precedence over a graphic on the same node.
        const float wanted = group       ? group->PreferredSize()[axis]
                             : axis == 0 ? graphic->PreferredWidth()
                                         : graphic->PreferredHeight();
        // Read anew for each axis, so that setting the height keeps the width just fitted.
        Vec2 size = GetNode()->Size();
        // The minimum is applied last and wins if it exceeds the maximum.
        const float fitted = std::max(m_Min[axis], std::min(wanted, m_Max[axis]));
        // The exchange stores the new size and yields the old one for comparison. Differences
        // below .01 are ignored, so that rounding does not keep the passes going.
        if (std::abs(std::exchange(size[axis], fitted) - fitted) < .01f) continue;
        GetNode()->SetSize(size);
        hasChanged = true;
    }
    return hasChanged;
}

}  // namespace Engine
