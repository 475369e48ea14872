/*
 * Builds tweens for graphics, groups, images, texts, materials and free values, and acts on
 * existing tweens by target. The makers hand StartTween a function in two stages: the outer one
 * reads the start value when the tween begins and returns the inner one, which applies each
 * progress t. The calls by target wrap the timelines that TweenSystem finds in Tween handles, so
 * the handle's own checks hold for them too.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/global.h"
#include "engine/render/material.h"
#include "engine/text/rich_text.h"
#include "engine/tween/timeline.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

constexpr std::string_view kScrambleCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The target is also the owner. For a null target `begin` is replaced by an empty function,
// because it would read through the null pointer.
Tween LookTween(const Object* target, float seconds, std::function<Applier()> begin) {
    return StartTween(target, target, seconds, target ? std::move(begin) : nullptr);
}

// Value is deduced from the getter, the setter and `to`, so all three must agree exactly.
template <class Target, class Value>
Tween PropertyTween(Target* target, Value (Target::*get)() const, void (Target::*set)(Value), Value to, float seconds) {
    return LookTween(target, seconds,
                     [=] { return [=, from = (target->*get)()](float t) { (target->*set)(Between(from, to, t)); }; });
}

int ShownLength(std::string_view words) {
    return static_cast<int>(RichText::Parse(words).characters.size());
}
// Easing such as OutBack can carry t past 1, so t is clamped to keep the count between `from` and
// `to`. The result is rounded to the nearest whole number: from 0 to 10, a t of .26 gives 3.
int Share(int from, int to, float t) {
    return static_cast<int>(std::lround(Lerp<float>(from, to, Clamp01(t))));
}

// The untyped pointer lets objects and materials share this. `act` is a plain function pointer, so
// the lambdas passed in cannot capture anything.
void ForTarget(const void* target, void (*act)(const Tween&)) {
    for (const auto& timeline : Global<TweenSystem>().WithTarget(target)) act(Tween(timeline));
}

}  // namespace

Tween Tweens::Fade(Graphic* graphic, float alpha, float seconds) {
    return PropertyTween(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}
Tween Tweens::Fade(CanvasGroup* group, float alpha, float seconds) {
    return PropertyTween(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}
Tween Tweens::Recolor(Graphic* graphic, Color to, float seconds) {
    return PropertyTween(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}
Tween Tweens::FillAmount(Image* image, float to, float seconds) {
    return PropertyTween(image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

Tween Tweens::TypeText(Text* text, std::string words, float seconds) {
    return LookTween(text, seconds, [=] {
        return [=, length = ShownLength(words)](float t) {
            text->SetText(words);
            if (t < 1) text->SetVisibleCharacters(Share(0, length, t));
        };
    });
}

Tween Tweens::ScrambleText(Text* text, std::string words, float seconds) {
    return LookTween(text, seconds, [=] {
        // The length on show goes from that of the old text to that of the new one, while the
        // settled part grows from 0. With 4 characters before and 10 in the new words, t = .5
        // gives 5 settled ones and 7 in all, so 2 random ones follow.
        return [=, before = ShownLength(text->GetText()), length = ShownLength(words)](float t) {
            const int settled = Share(0, length, t);
            std::string shown = t < 1 ? RichTextPrefix(words, settled) : words;
            for (int i = settled; i < Share(before, length, t); ++i) {
                shown += kScrambleCharacters[Random::Range(0, static_cast<int>(kScrambleCharacters.size()))];
            }
            text->SetText(shown);
        };
    });
}

Tween Tweens::Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Value(
        owner, [from] { return from; }, to, seconds, std::move(set));
}

Tween Tweens::Value(const Object* owner, std::function<float()> get, float to, float seconds,
                    std::function<void(float)> set) {
    return StartTween(owner, owner, seconds, [=] { return [=, from = get()](float t) { set(Between(from, to, t)); }; });
}

Tween Tweens::MaterialFloat(const Object* owner, std::shared_ptr<Material> material, std::string name, float to,
                            float seconds) {
    if (!material) return StartTween(owner, nullptr, seconds, nullptr);
    // The captured copies share ownership of the material, so the raw pointer used as the target
    // stays valid for as long as the tween holds them.
    return StartTween(owner, material.get(), seconds, [=] {
        return [=, from = material->GetFloat(name)](float t) { material->SetFloat(name, Between(from, to, t)); };
    });
}

void Tweens::Complete(const Object* target) {
    ForTarget(target, [](const Tween& tween) { tween.Complete(); });
}
void Tweens::Kill(const Object* target) {
    ForTarget(target, [](const Tween& tween) { tween.Kill(); });
}
// Reaches the tweens of MaterialFloat, whose target is the material; killing by their owner does
// not find them.
void Tweens::Kill(const Material* target) {
    ForTarget(target, [](const Tween& tween) { tween.Kill(); });
}
void Tweens::Pause(const Object* target) {
    ForTarget(target, [](const Tween& tween) { tween.Pause(); });
}
void Tweens::Play(const Object* target) {
    ForTarget(target, [](const Tween& tween) { tween.Play(); });
}
void Tweens::PlayForward(const Object* target) {
    ForTarget(target, [](const Tween& tween) { tween.PlayForward(); });
}

bool Tweens::IsTweening(const Object* target) {
    return std::ranges::any_of(Global<TweenSystem>().WithTarget(target),
                               [](const auto& timeline) { return Tween(timeline).IsPlaying(); });
}

}  // namespace Engine
