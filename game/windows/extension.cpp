/*
 * Changes the opacity, text, sprite and position of UI elements on behalf of the windows. Fades go
 * through FadeAfresh and immediate changes to a graphic's own alpha through SetOwnAlpha; both
 * settle that object's earlier tweens first, so an old fade cannot keep writing over the new
 * value. Overloads with a touch flag set it through Touchable, then hand over to the plain
 * version.
 */
#include "game/windows/extension.h"

#include "core/scene/engine_extensions.h"
#include "engine/assets/assets.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/language_manager.h"
#include "game/windows/widgets/blink.h"

namespace Hollowmere::Extension {
namespace {

template <class Target>
Tween FadeAfresh(Target* target, float alpha, float time) {
    // Completed, not killed: a Show that interrupts a Hide starts from 0, where the Hide was
    // heading.
    Tweens::Complete(target);
    return Tweens::Fade(target, alpha, time);
}

void SetOwnAlpha(Graphic* graphic, float alpha) {
    Tweens::Complete(graphic);
    graphic->SetAlpha(alpha);
}

void SetShownAlpha(Image* image, float alpha) {
    // With a group, the image's own alpha is left as it is, so a value set through SetAlpha
    // survives.
    if (CanvasGroup* group = image->Get<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else {
        SetOwnAlpha(image, alpha);
    }
}

// Hands its argument back, null included, so that the call nests inside a plain overload.
template <class T>
T* Touchable(T* graphic, bool takesTouches) {
    if (graphic) graphic->SetTakesTouches(takesTouches);
    return graphic;
}

}  // namespace

std::string ToLanguage(std::string_view textId) {
    return LanguageManager::GetText(textId);
}
void SetText(Text* text, std::string_view textId) {
    text->SetText(ToLanguage(textId));
}

Tween ShowAlpha(Image* image, float time, float alpha) {
    CanvasGroup* group = image->Get<CanvasGroup>();
    // The tween belongs to whichever object fades, so a group's fade completes the group's tweens
    // and not the image's.
    return group ? FadeAfresh(group, alpha, time) : FadeAfresh(image, alpha, time);
}

Tween Show(Image* image, float time) {
    return ShowAlpha(image, time, 1);
}
Tween Hide(Image* image, float time) {
    return ShowAlpha(image, time, 0);
}
Tween Show(Image* image, bool takesTouches) {
    // With one argument only the timed overload fits, and its default gives one second. An int as
    // second argument would be ambiguous between float and bool.
    return Show(Touchable(image, takesTouches));
}
Tween Hide(Image* image, bool takesTouches) {
    return Hide(Touchable(image, takesTouches));
}
void SetAlpha(Image* image, float alpha) {
    SetOwnAlpha(image, alpha);
}
void Visiable(Image* image) {
    SetShownAlpha(image, 1);
}
void Visiable(Image* image, bool takesTouches) {
    Visiable(Touchable(image, takesTouches));
}
void InVisiable(Image* image, bool takesTouches) {
    InVisiable(Touchable(image, takesTouches));
}

void InVisiable(Image* image) {
    if (image) SetShownAlpha(image, 0);
}

Tween Show(Text* text) {
    return FadeAfresh(text, 1, 1);
}
Tween Hide(Text* text) {
    return FadeAfresh(text, 0, 1);
}
Tween Show(Text* text, bool takesTouches) {
    return Show(Touchable(text, takesTouches));
}
Tween Hide(Text* text, bool takesTouches) {
    return Hide(Touchable(text, takesTouches));
}
void Visiable(Text* text) {
    SetOwnAlpha(text, 1);
}
void InVisiable(Text* text) {
    SetOwnAlpha(text, 0);
}

Tween PasswordRight(Text* text) {
    Tweens::Complete(text);
    return Tweens::ScrambleText(text, "✓", 0.5f);
}

void SetSprite(Image* image, std::string_view name) {
    if (const SpriteRef sprite = Assets::FindSprite(name)) image->SetSprite(sprite);
}

Blink* RunBlink(Image* image, float duration, int blinks, Action onEndAction) {
    // Repeated calls reuse the node's one Blink instead of stacking several.
    Blink* blink = image->GetNode()->GetOrAdd<Blink>();
    blink->StartBlink(duration, blinks, std::move(onEndAction));
    return blink;
}

void RemoveAllChild(Node* node) {
    EngineExtensions::RemoveAllChild(node);
}

void SetX(Node* node, float x) {
    // The other coordinate is read back and kept: from (30, 40), an x of 5 gives (5, 40).
    if (node) node->SetAnchoredPosition({x, node->AnchoredPosition().y});
}

void SetY(Node* node, float y) {
    if (node) node->SetAnchoredPosition({node->AnchoredPosition().x, y});
}

}  // namespace Hollowmere::Extension
