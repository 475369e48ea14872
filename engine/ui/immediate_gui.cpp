/*
 * Lets a callback declare its controls afresh in each frame while ordinary nodes persist behind
 * them. A `GuiLayer` publishes itself in `GuiState` and runs the callback; each `Gui` function
 * then claims the next kept control, or builds one, and dresses its node. Clicks and edits set a
 * flag on the control, which the next declaration reads and clears. A control keeps its node and
 * state only while the order, kind and parent of the declarations stay the same.
 */
#include "engine/ui/immediate_gui.h"

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"

namespace Engine {
namespace {

constexpr int kGuiOrder = 30000;
// Anchors and pivot share the top left corner, so a position counts from there, with downward as
// negative y.
constexpr Pose kTopLeft{.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}};

enum class Kind { Label, Button, TextField, ScrollView };

class GuiLayer;

// Shared by the layers. The scale outlasts the callback that sets it, since nothing here resets it
// between frames.
struct GuiState {
    GuiLayer* layer = nullptr;  ///< the one being declared
    Vec2 scale{1};
};

/// A control kept from frame to frame, and known by its place in the order of declaration.
struct Control {
    Kind kind;
    Node* node;
    bool hasNews = false;  ///< the player clicked or typed since it was last declared
    Vec2 scroll{0};        ///< as last reported; any other position passed in is the caller's wish
};

/// Keeps ordinary nodes in step with what its callback declares.
class GuiLayer : public Component {
public:
    void OnUpdate() override {
        // The sheet is created without a parent, apart from the owner's tree, so `OnDisable` and
        // `OnDestroy` have to hide and destroy it explicitly.
        if (!m_Sheet) {
            m_Sheet = Node::Create("Gui");
            m_Sheet->Add<Canvas>()->SetSortOrder(kGuiOrder);
        }
        // Makes one unit inside the sheet one screen pixel; at 100 pixels per unit the scale is
        // .01. Setting it at each update follows a change of screen size.
        m_Sheet->SetPose({.size = Screen::Size(), .scale = Vec2(1 / Screen::PixelsPerUnit())});
        m_Sheet->SetActive(true);
        // Starting over also closes a scroll view that the last callback left open.
        parents = {m_Sheet};
        m_Declared = 0;
        // Set only around the callback, so that `Gui` calls made elsewhere find no layer.
        Global<GuiState>().layer = this;
        Run(declare);
        Global<GuiState>().layer = nullptr;
        // Removes what the last frame declared beyond this frame's count.
        DropUndeclared();
    }
    void OnDisable() override {
        if (m_Sheet) m_Sheet->SetActive(false);
    }
    void OnDestroy() override { Destroy(m_Sheet); }

    // The reference holds only until the next declaration, which may grow or shorten the vector.
    Control& Declare(Kind kind, const GuiRect& rect) {
        if (m_Declared < m_Controls.size()) {
            const Control& kept = m_Controls[m_Declared];
            // A mismatch drops this control and those after it. If Button, Label, Button becomes
            // Button, Button, the second call meets the label, so the label and the last button go
            // and a new button is built.
            if (kept.kind != kind || kept.node->Parent() != parents.back()) DropUndeclared();
        }
        if (m_Declared == m_Controls.size()) m_Controls.push_back({kind, Build(kind)});
        Control& control = m_Controls[m_Declared++];
        Pose pose = kTopLeft;
        // Rectangles count y downward and nodes upward: a y of 10 at scale 2 becomes -20.
        pose.position = Vec2(rect.x, -rect.y) * Gui::Scale();
        pose.size = Vec2(rect.width, rect.height) * Gui::Scale();
        control.node->SetPose(pose);
        return control;
    }

    Action declare;
    // The last entry receives the next control; the first is the sheet.
    std::vector<Node*> parents;

private:
    Node* Build(Kind kind) {
        // Captures the index, not a pointer, because the vector may move its elements. `Build`
        // runs before the new control is pushed, so the size is the index it will get.
        const Action report = [this, index = m_Controls.size()] { m_Controls[index].hasNews = true; };
        Node* node = Node::Create("Control", parents.back());
        // Every kind has this child first: it holds the text, or the moving content that
        // `BeginScrollView` fetches with `Child(0)`.
        Node* inner = Node::Create("Content", node);
        if (kind == Kind::ScrollView) {
            inner->SetPose(kTopLeft);
            node->Add<RectMask>();
            auto* view = node->Add<ScrollView>();
            view->SetHorizontal(true);
            view->SetMovement(ScrollView::Movement::Clamped);
            return node;
        }
        node->Add<Image>();
        inner->Stretch();
        inner->Add<Text>();
        if (kind == Kind::Button) node->Add<Button>()->onClick.Add(report);
        if (kind == Kind::TextField) node->Add<InputField>()->onValueChanged.Add(report);
        return node;
    }

    void DropUndeclared() {
        // Works from the back, so that controls inside a scroll view, which were declared after
        // it, are destroyed before their parent.
        for (; m_Controls.size() > m_Declared; m_Controls.pop_back()) DestroyNow(m_Controls.back().node);
    }

    Ref<Node> m_Sheet;
    std::vector<Control> m_Controls;
    std::size_t m_Declared = 0;
};

/// Null outside a layer's callback.
Control* Declare(Kind kind, const GuiRect& rect) {
    GuiLayer* layer = Global<GuiState>().layer;
    return layer ? &layer->Declare(kind, rect) : nullptr;
}

// Needs the image and text that `Build` gives to each kind except a scroll view.
Text* Dress(const Control& control, const GuiStyle& style) {
    auto* image = control.node->Get<Image>();
    // Makes a sprite only when the texture differs; otherwise a new one would be made in each
    // frame.
    if ((image->GetSprite() ? image->GetSprite()->texture : nullptr) != style.background) {
        image->SetSprite(style.background ? MakeSprite("gui", style.background) : nullptr);
    }
    // White leaves the texture in its own colours.
    image->SetColor(style.background ? kWhite : style.backgroundColor);
    auto* text = control.node->GetInChildren<Text>();
    text->SetFontSize(style.fontSize * Gui::Scale().y);
    text->SetBold(style.bold);
    text->SetAlign(style.align);
    text->SetColor(style.textColor);
    return text;
}

GuiStyle StyleOn(Color background, TextAlign align) {
    return {.align = align, .backgroundColor = background, .background = {}};
}

}  // namespace

void Gui::Show(Node* owner, Action declare) {
    owner->Add<GuiLayer>()->declare = std::move(declare);
}

GuiStyle Gui::ButtonStyle() {
    return StyleOn({.28f, .28f, .3f, .92f}, TextAlign::Center);
}
GuiStyle Gui::LabelStyle() {
    return StyleOn(kClear, TextAlign::TopLeft);
}
GuiStyle Gui::BoxStyle() {
    return StyleOn({0, 0, 0, .6f}, TextAlign::Top);
}

bool Gui::Button(const GuiRect& rect, std::string_view label, const GuiStyle& style) {
    Control* control = Declare(Kind::Button, rect);
    if (!control) return false;
    control->node->SetName(label);
    Dress(*control, style)->SetText(label);
    // Reads and clears the flag together, so one click is reported once.
    return std::exchange(control->hasNews, false);
}

void Gui::Label(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    if (const Control* control = Declare(Kind::Label, rect)) Dress(*control, style)->SetText(text);
}

void Gui::Box(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    Label(rect, text, style);
}

std::string Gui::TextField(const GuiRect& rect, std::string_view text) {
    Control* control = Declare(Kind::TextField, rect);
    if (!control) return std::string(text);
    control->node->SetName("TextField");
    Dress(*control, StyleOn({0, 0, 0, .8f}, TextAlign::Left));
    auto* field = control->node->Get<InputField>();
    // Typed text wins over the caller's for one frame, and the result hands it back to the caller
    // to pass in next time.
    if (!control->hasNews) field->SetText(text);
    // Must follow `SetText`, which fires `onValueChanged` and so sets the flag. Left set, it would
    // make the caller's own change look like typing.
    control->hasNews = false;
    return field->GetText();
}

Vec2 Gui::BeginScrollView(const GuiRect& rect, Vec2 position, const GuiRect& content) {
    Control* control = Declare(Kind::ScrollView, rect);
    if (!control) return position;
    Node* inner = control->node->Child(0);
    // Scrolling right moves the content left, and scrolling down moves it up: position (30, 40) at
    // scale 1 places it at (-30, 40).
    const Vec2 toPlace = Scale() * Vec2(-1, 1);
    inner->SetSize(Vec2(content.x + content.width, content.y + content.height) * Scale());
    // The caller usually passes back what was last reported; moving the content then would undo
    // the player's scrolling since.
    if (position != control->scroll) inner->SetAnchoredPosition(position * toPlace);
    Global<GuiState>().layer->parents.push_back(inner);
    return control->scroll = inner->AnchoredPosition() / toPlace;
}

void Gui::EndScrollView() {
    GuiLayer* layer = Global<GuiState>().layer;
    // The sheet stays even after an unmatched call, because `Declare` needs a last parent.
    if (layer && layer->parents.size() > 1) layer->parents.pop_back();
}

Vec2 Gui::Scale() {
    return Global<GuiState>().scale;
}
void Gui::SetScale(Vec2 scale) {
    Global<GuiState>().scale = scale;
}

}  // namespace Engine
