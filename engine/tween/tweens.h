#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class Material;
class Text;

/// Which of a node's positions is meant.
enum class Space { Anchored, Local, Canvas, World };

struct ShakeStyle {
    Vec2 strength{1};
    int vibrato = 10;       ///< swings a second
    float randomness = 90;  ///< degrees by which a swing may miss the opposite side
    bool fadesOut = true;
};

/// Makes tweens: `Tweens::MoveLocal(node, to, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { ... })`.
/// With a null target a tween changes nothing, and still takes its time and runs its callbacks.
namespace Tweens {

// Poses. These take a node or any component on it; the tween's target is the node.

Tween Move(const Object* node, Vec2 anchored, float seconds);
Tween MoveX(const Object* node, float anchoredX, float seconds);
Tween MoveY(const Object* node, float anchoredY, float seconds);
Tween MoveBy(const Object* node, Vec2 offset, float seconds);
Tween MoveLocal(const Object* node, Vec2 to, float seconds);
Tween MoveLocalX(const Object* node, float x, float seconds);
Tween MoveLocalY(const Object* node, float y, float seconds);
/// One arc, `height` above the straight line.
Tween Jump(const Object* node, Vec2 to, float height, float seconds, Space space = Space::Anchored);
/// Along a Catmull-Rom curve from where it stands through `points`, at an even pace before easing.
Tween Path(const Object* node, std::vector<Vec2> points, float seconds, Space space = Space::Local);
/// Ends where it began.
Tween Shake(const Object* node, float seconds, const ShakeStyle& style);

/// To that local angle, the shortest way.
Tween Rotate(const Object* node, float degrees, float seconds);
Tween RotateWorld(const Object* node, float degrees, float seconds);
/// From the present number of degrees to that one, however many turns it takes.
Tween RotateFull(const Object* node, float degrees, float seconds);
/// Adds to the angle. Turns that overlap add up exactly.
Tween RotateBy(const Object* node, float degrees, float seconds);
/// About the x and y axes.
Tween Tilt(const Object* node, Vec2 degrees, float seconds);
Tween TiltBy(const Object* node, Vec2 degrees, float seconds);

Tween Scale(const Object* node, Vec2 to, float seconds);
Tween Scale(const Object* node, float to, float seconds);
Tween ScaleX(const Object* node, float to, float seconds);
Tween ScaleY(const Object* node, float to, float seconds);
/// The size beyond the span of the anchors.
Tween Size(const Object* node, Vec2 to, float seconds);

// Looks. The tween's target is the component.

Tween Fade(Graphic* graphic, float alpha, float seconds);
Tween Fade(CanvasGroup* group, float alpha, float seconds);
Tween Recolor(Graphic* graphic, Color to, float seconds);
Tween FillAmount(Image* image, float to, float seconds);
/// Shows `words` character by character; tags are not counted.
Tween TypeText(Text* text, std::string words, float seconds);
/// The same, with random characters in place of those still to come.
Tween ScrambleText(Text* text, std::string words, float seconds);

// Anything else. The target is the owner.

Tween Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> set);
Tween Value(const Object* owner, std::function<float()> get, float to, float seconds, std::function<void(float)> set);
/// A parameter of a material, which is the target.
Tween MaterialFloat(const Object* owner, std::shared_ptr<Material> material, std::string name, float to, float seconds);

// By target. A node and its components are different targets, and tweens within sequences are not reached.

void Complete(const Object* target);
void Kill(const Object* target);
void Kill(const Material* target);
void Pause(const Object* target);
void Play(const Object* target);
void PlayForward(const Object* target);
bool IsTweening(const Object* target);

}  // namespace Tweens
}  // namespace Engine
