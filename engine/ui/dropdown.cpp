/*
 * Shows the chosen option in a label and, on a click, builds the list of options as new nodes
 * below the dropdown. m_Choices refers to the root of those nodes and is empty while no list is
 * open. A click on a row closes the list and passes the row's index to SetValue, which updates the
 * label and fires onValueChanged if the value differs.
 */
#include "engine/ui/dropdown.h"

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"

namespace Engine {
namespace {

constexpr int kListOrder = 20000;
constexpr int kRowsInView = 6;
constexpr float kRowHeight = 44;
constexpr float kRowMargin = 10;
constexpr float kFontSize = 20;
constexpr Color kChosenShade{.85f, .85f, .85f, 1};

}  // namespace

REGISTER_COMPONENT(Dropdown);
void Dropdown::Describe(Type<Dropdown>& type) {
    type.Extends<Button>()
        .Field("options", &Dropdown::m_Options)
        .Field("value", &Dropdown::m_Value)
        .Field("label", &Dropdown::m_Label)
        .Field("listColor", &Dropdown::m_ListColor)
        .Field("listTextColor", &Dropdown::m_ListTextColor)
        .Field<&Dropdown::onValueChanged>();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The list goes first, since its rows carry indices into the old options.
    CloseList();
    m_Options = std::move(options);
    m_Value = 0;
    ShowValue();
}

void Dropdown::SetValue(int index) {
    // The order of the bounds matters: without options the upper one is -1, so min gives at most
    // -1 and max then lifts it to 0.
    index = std::max(0, std::min(index, Count(m_Options) - 1));
    if (std::exchange(m_Value, index) == index) return;
    ShowValue();
    onValueChanged.Invoke();
}

std::string Dropdown::SelectedText() const {
    return InRange(m_Options, m_Value) ? m_Options[m_Value] : std::string();
}

void Dropdown::ShowValue() {
    if (Text* label = Label()) label->SetText(SelectedText());
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Destroy(std::exchange(m_Choices, nullptr));
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (IsInteractable() && !m_Choices && !m_Options.empty()) OpenList();
    Button::OnPointerClick(event);
}

void Dropdown::OpenList() {
    // A sheet over the whole stage, which closes the list when it is tapped.
    m_Choices = Node::Create("Choices", GetNode());
    m_Choices->Add<Canvas>()->SetSortOrder(kListOrder);
    m_Choices->Add<Button>()->onClick.Add([this] { CloseList(); });
    // The sheet hangs from the dropdown's node and not from the stage, so it is made far larger
    // than the stage to cover it from wherever the dropdown stands.
    m_Choices->SetSize(kStageSize * 8.f);

    const Rect own = GetNode()->LocalRect();
    const Vec2 size(own.Size().x, kRowHeight * std::min(Count(m_Options), kRowsInView));
    // The list opens downwards if its lower edge stays on the stage, whose middle is 0 in canvas
    // coordinates, and upwards otherwise. For a dropdown 40 high with ten options, the list is 6 *
    // 44 = 264 high and its centre lies (40 + 264) / 2 = 152 from the dropdown's.
    const bool fitsBelow = GetNode()->LocalToCanvas({0, own.min.y - size.y}).y >= -kStageSize.y / 2;
    Node* list = Node::Create("List", m_Choices);
    list->SetPose({.position = {0, (own.Size().y + size.y) * (fitsBelow ? -.5f : .5f)}, .size = size});
    list->Add<Image>()->SetColor(m_ListColor);
    list->Add<RectMask>();

    // The rows hang from the list's top edge and start out scrolled to bring the chosen one near
    // the middle: a value of 5 moves them up by 2 * 44 = 88, which puts it fourth in view. Values
    // below 3 give a negative offset, which is left to the clamped scroll view.
    Node* rows = Node::Create("Rows", list);
    rows->SetPose({.anchorMin = {0, 1},
                   .anchorMax = {1, 1},
                   .pivot = {.5f, 1},
                   .position = {0, kRowHeight * (m_Value - kRowsInView / 2)},
                   .size = {0, kRowHeight * Count(m_Options)}});
    rows->Add<VerticalLayout>();
    for (int i = 0; i < Count(m_Options); ++i) AddRow(rows, i);
    list->Add<ScrollView>()->SetMovement(ScrollView::Movement::Clamped);
}

void Dropdown::AddRow(Node* rows, int index) {
    Node* row = Node::Create(fmt::format("Option{}", index), rows);
    row->SetSize({rows->Size().x, kRowHeight});
    row->Add<Image>()->SetColor(index == m_Value ? m_ListColor * kChosenShade : m_ListColor);
    row->Add<Button>()->onClick.Add([this, index] {
        CloseList();
        SetValue(index);
    });

    Node* words = Node::Create("Text", row);
    words->SetSize(row->Size() - Vec2(2 * kRowMargin, 0));
    Text* text = words->Add<Text>();
    text->SetStyle({.align = TextAlign::Left, .wrap = false, .bestFit = true, .maxSize = kFontSize, .language = {}});
    text->SetColor(m_ListTextColor);
    text->SetText(m_Options[index]);
}

void Dropdown::CloseList() {
    DestroyNow(std::exchange(m_Choices, nullptr));
}

}  // namespace Engine
