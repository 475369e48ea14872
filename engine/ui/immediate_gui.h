#pragma once

#include <string>
#include <string_view>

#include "engine/base/action.h"
#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/text/text_style.h"

// Controls that are declared anew in every frame, for developer tools:
//
//     Gui::Show(node, [this] { if (Gui::Button({10, 10, 200, 50}, "Skip")) Skip(); });
//
// Outside such a callback the controls draw nothing and report no change.

namespace Engine {

class Node;

/// In screen pixels, right and down from the top left corner, times the scale.
struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;

    bool operator==(const GuiRect&) const = default;
};

struct GuiStyle {
    float fontSize = 14;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    Color textColor = kWhite;
    Color backgroundColor = kClear;
    TextureRef background;  ///< takes the place of the colour
};

namespace Gui {

/// Runs `declare` once a frame, for as long as `owner` is active, and shows its controls over the whole scene.
void Show(Node* owner, Action declare);

GuiStyle ButtonStyle();
GuiStyle LabelStyle();
GuiStyle BoxStyle();

/// True in the frame after it was clicked.
bool Button(const GuiRect& rect, std::string_view label, const GuiStyle& style = ButtonStyle());
void Label(const GuiRect& rect, std::string_view text, const GuiStyle& style = LabelStyle());
void Box(const GuiRect& rect, std::string_view text = {}, const GuiStyle& style = BoxStyle());
/// Gives the text as edited.
std::string TextField(const GuiRect& rect, std::string_view text);
/// Until `EndScrollView`, controls stand in `content` and are clipped to `rect`. Gives the new scroll position.
Vec2 BeginScrollView(const GuiRect& rect, Vec2 position, const GuiRect& content);
void EndScrollView();

/// Multiplies the rectangles and font sizes of the controls that follow.
Vec2 Scale();
void SetScale(Vec2 scale);

}  // namespace Gui
}  // namespace Engine
