#pragma once

#include <string>
#include <string_view>

#include "engine/tween/tween.h"
#include "game/framework/game_base.h"

namespace Hollowmere {
class Blink;
}

/// Small operations on images, texts and rectangles. A fade first completes the target's running tweens, and an image
/// whose node has a canvas group is faded and shown through that group.
namespace Hollowmere::Extension {

std::string ToLanguage(std::string_view textId);
void SetText(Text* text, std::string_view textId);

Tween ShowAlpha(Image* image, float time, float alpha = 1);
Tween Show(Image* image, float time = 1);
Tween Hide(Image* image, float time = 1);
Tween Show(Image* image, bool takesTouches);
Tween Hide(Image* image, bool takesTouches);
/// The image's own alpha, never its group's.
void SetAlpha(Image* image, float alpha);
inline void Shadow(Image* image, float shadow) {
    SetAlpha(image, shadow);
}
/// At once. A group's running fade goes on.
void Visiable(Image* image);
void InVisiable(Image* image);
void Visiable(Image* image, bool takesTouches);
void InVisiable(Image* image, bool takesTouches);

Tween Show(Text* text);
Tween Hide(Text* text);
Tween Show(Text* text, bool takesTouches);
Tween Hide(Text* text, bool takesTouches);
void Visiable(Text* text);
void InVisiable(Text* text);
/// Scrambles a solved code into a tick.
Tween PasswordRight(Text* text);

/// From the base textures. An unknown name changes nothing.
void SetSprite(Image* image, std::string_view name);
Blink* RunBlink(Image* image, float duration, int blinks, Action onEndAction = {});
void RemoveAllChild(Node* node);
void SetX(Node* node, float x);
void SetY(Node* node, float y);

}  // namespace Hollowmere::Extension
