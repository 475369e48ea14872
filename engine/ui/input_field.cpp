/*
 * Keeps an editor, a label and a caret in step while the player types. Input handlers change
 * `m_Editor` or `m_Composition` and end in `Show`, which alone writes the label's text; edits go
 * through `Edited`, which also fires `onValueChanged`. `Show` picks the stretch of characters that
 * fits and then places the caret within it. `m_FirstShown` is where that stretch begins in the
 * whole text; it is kept between calls so that the view moves only when needed, and clicks use it
 * to find their character.
 */
#include "engine/ui/input_field.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/scene/type.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Engine {
namespace {

// Counted in updates: the caret shows for about 32, then hides for 32.
constexpr int kBlinkFrames = 32;
constexpr float kCaretWidth = 2;
constexpr float kSelectionAlpha = .25f;

/// The first number from `low` to `high` that passes; all after it must pass too. `high` is taken to pass.
template <class Test>
int FirstThat(int low, int high, Test test) {
    // Halves the range each time. From 0 to 8 with 5 as the first to pass, it tries 4, 6 and 5 and
    // returns 5. `high` itself is not tested, so an empty range returns `low`.
    while (low < high) {
        const int middle = (low + high) / 2;
        if (test(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

bool Fits(const Text& label, std::u32string_view part) {
    const Vec2 room = label.GetNode()->Size();
    const std::string text = EncodeUtf8(part);
    // A label without width counts as fitting anything, so nothing is scrolled away while it has
    // no size.
    if (room.x <= 0) return true;
    // A single line is limited by its width, wrapped text by its height at that width.
    if (!label.Style().wrap) return TextLayout::PreferredSize(text, label.Style()).x <= room.x;
    return TextLayout::PreferredSize(text, label.Style(), room.x).y <= room.y;
}

}  // namespace

REGISTER_COMPONENT(InputField);
void InputField::Describe(Type<InputField>& type) {
    // Goes straight to the editor, so loading a scene fires no `onValueChanged`; `OnLoaded` then
    // shows the text.
    type.Field("text", [](InputField& field, const SceneValue& value) { field.m_Editor.SetText(value.AsText()); })
        .Field("label", &InputField::m_Label)
        .Field("placeholder", &InputField::m_Placeholder)
        .Field("content", [](InputField& field, const SceneValue& value) { Read(value, field.m_Editor.content); })
        .Field("limit", [](InputField& field, const SceneValue& value) { Read(value, field.m_Editor.limit); })
        .Field("multiline",
               [](InputField& field, const SceneValue& value) { Read(value, field.m_Editor.allowsLineBreaks); })
        .Field("password", &InputField::m_IsPassword)
        .Field("interactable", &InputField::m_IsInteractable)
        .Field<&InputField::onValueChanged>()
        .Field<&InputField::onEndEdit>()
        .Operation("SetText", &InputField::SetText)
        .Operation("Focus", &InputField::Focus);
}

Text* InputField::FindLabel() const {
    if (m_Label) return m_Label;
    for (Text* text : GetNode()->GetAllInChildren<Text>()) {
        // The placeholder may be a `Text` below the same node and must not be taken for the label.
        if (text != m_Placeholder) return text;
    }
    return nullptr;
}

void InputField::Check(DataCheck& check) const {
    check.Require(FindLabel(), "needs a Text to show what is typed");
}

void InputField::OnLoaded() {
    Show();
}

void InputField::SetText(std::string_view text) {
    const std::string before = GetText();
    if (text == before) return;
    m_Editor.SetText(text);
    // `Edited` compares again, so the event depends on what the editor holds afterwards, not on
    // what was passed in.
    Edited(before);
}

void InputField::SetInteractable(bool interactable) {
    m_IsInteractable = interactable;
    if (!interactable && IsFocused()) Input::SetFocus(nullptr);
}

void InputField::Focus() {
    if (!IsRunning() || !m_IsInteractable || !CanvasGroup::AllowsInteraction(GetNode())) return;
    Input::SetFocus(this);
    // Comes after the focus is set, because `Show` and `ShowCaret` ask `IsFocused` to decide on
    // the caret.
    Show();
}

void InputField::OnPointerClick(const PointerEvent& event) {
    // The first tap puts the caret at the end; later ones put it where they land.
    const bool aims = IsFocused() && m_Label;
    // The layout knows only the shown part. With `m_FirstShown` at 5, a tap on its index 3 puts
    // the caret at 8.
    m_Editor.SetCaret(aims ? m_FirstShown + m_Label->Layout().IndexAt(event.LocalPosition(m_Label->GetNode()))
                           : CharCount(GetText()));
    Focus();
}

void InputField::OnUpdate() {
    // While everything is selected the image serves as the highlight, so it stays on and the blink
    // count rests.
    if (m_Caret && IsFocused())
        m_Caret->SetEnabled(m_Editor.IsAllSelected() || ++m_BlinkFrames / kBlinkFrames % 2 == 0);
}

void InputField::OnText(std::string_view text) {
    const std::string before = GetText();
    // The committed text replaces the composition; clearing it first keeps `Show` from displaying
    // both.
    m_Composition.clear();
    m_Editor.Insert(text);
    Edited(before);
}

void InputField::OnComposition(std::string_view text) {
    m_Composition = text;
    Show();
}

void InputField::OnKey(Key key) {
    // While the input method is composing, the keys are its own.
    if (!m_Composition.empty() || (m_IsPassword && (key == Key::Copy || key == Key::Cut))) return;
    // In a single-line field, enter ends the entry by giving up the focus and adds no text.
    if (key == Key::Enter && !m_Editor.allowsLineBreaks) return Input::SetFocus(nullptr);
    const std::string before = GetText();
    m_Editor.Press(key);
    Edited(before);
}

void InputField::OnFocusLost() {
    // Text still being composed is discarded, not inserted.
    m_Composition.clear();
    m_Editor.SetCaret(m_Editor.Caret());
    Show();
    onEndEdit.Invoke();
}

void InputField::Edited(const std::string& before) {
    // Comes before the event, so that handlers find the label up to date, and runs even without a
    // change of text, since a key may have moved only the caret.
    Show();
    if (GetText() != before) onValueChanged.Invoke();
}

void InputField::Show() {
    m_Label = FindLabel();
    if (!m_Label) return;
    TextStyle style = m_Label->Style();
    // Markup that the player types is to appear as typed.
    style.richText = false;
    style.wrap = m_Editor.allowsLineBreaks;
    m_Label->SetStyle(style);

    // Decoded to one element per code point, so that the caret and the cuts below can count in
    // characters, not bytes.
    std::u32string all = DecodeUtf8(GetText());
    all.insert(m_Editor.Caret(), DecodeUtf8(m_Composition));
    // Done after the insertion, so that the composition is masked as well.
    if (m_IsPassword) all.assign(all.size(), U'•');
    if (m_Placeholder) m_Placeholder->SetEnabled(all.empty());

    // Shows as much as fits, and scrolls no further than the caret needs.
    const int length = Count(all);
    // Without focus the caret counts as 0, which brings the view back to the start of the text.
    const int caret = IsFocused() ? m_Editor.Caret() + CharCount(m_Composition) : 0;
    const auto part = [&](int first, int end) { return std::u32string_view(all).substr(first, end - first); };
    // The earliest start from which the text up to `end` still fits.
    const auto firstToReach = [&](int end) {
        return FirstThat(0, end, [&](int first) { return Fits(*m_Label, part(first, end)); });
    };
    // With room for 5 equal characters, 12 typed and the caret at 12, the start becomes 7. Moving
    // the caret to 9 leaves it at 7; moving it to 3 makes it 3. The inner minimum pulls the view
    // back after a deletion, so that no room is left unused while text is hidden before it.
    m_FirstShown = std::clamp(std::min(m_FirstShown, firstToReach(length)), firstToReach(caret), caret);
    // Extends the part beyond the caret until one more character would not fit.
    const int end = FirstThat(caret, length, [&](int last) { return !Fits(*m_Label, part(m_FirstShown, last + 1)); });
    m_Label->SetText(EncodeUtf8(part(m_FirstShown, end)));
    ShowCaret(caret - m_FirstShown);
}

void InputField::ShowCaret(int index) {
    if (!m_Caret && IsFocused()) m_Caret = Node::Create("Caret", m_Label->GetNode())->Add<Image>();
    if (!m_Caret) return;
    m_Caret->SetEnabled(IsFocused());
    // Restarts the blink, so the caret is visible right after each edit or move.
    m_BlinkFrames = 0;

    // `Show` has just set the label's text, so this layout and `index` both count from the first
    // shown character.
    const TextLayout& layout = m_Label->Layout();
    Rect rect = layout.CaretAt(index);
    Color color = m_Label->GetColor();
    if (m_Editor.IsAllSelected()) {
        // Grows the caret's rectangle over the shown lines, turning it into a highlight at a
        // quarter of the text's alpha.
        for (const TextLayout::Line& line : layout.Lines())
            rect = rect.Including(line.bounds.min).Including(line.bounds.max);
        color.a *= kSelectionAlpha;
    }
    m_Caret->SetColor(color);
    m_Caret->GetNode()->SetSize(rect.Size() + Vec2(kCaretWidth, 0));
    m_Caret->GetNode()->SetLocalPosition(rect.Center());
}

}  // namespace Engine
