/*
 * Builds the logo screen from a template and keeps a global `Ref` to it, through which the static
 * `RemoveLogo` finds it later. `ShowLogo` creates and tests the screen, and `Play` animates it and
 * reports the end. Both static methods run the caller's action even when there is no usable
 * screen.
 */
#include "game/flow/logo_transition.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/global.h"
#include "engine/render/material.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Hollowmere {
namespace {

constexpr std::string_view kTemplate = "Logo/Prefabs/LogoTransition";
constexpr float kFadeInSeconds = 1;
constexpr float kShineSeconds = 0.7f;
constexpr float kHoldSeconds = 0.8f;
constexpr float kFadeOutSeconds = 0.8f;

struct Shown {
    Ref<LogoTransition> logo;
};

}  // namespace

REGISTER_COMPONENT(LogoTransition);

void LogoTransition::Describe(Type<LogoTransition>& type) {
    type.Field<&LogoTransition::m_CanvasGroup>()
        .Field<&LogoTransition::m_LogoImage>()
        .Field<&LogoTransition::m_TapTapImage>();
}

void LogoTransition::Check(DataCheck& check) const {
    // `Play` animates a value of the logo's material, so a picture without one is refused. The
    // partner's logo may be absent.
    check.Require(m_CanvasGroup && m_LogoImage && m_LogoImage->GetMaterial(), "needs a group, and a logo with a shine");
}

void LogoTransition::ShowLogo(Action onAnimationEnd, SpriteRef logoSpr, bool /*TapTapShow*/) {
    Node* node = Instantiate(Assets::ResourceScene(kTemplate));
    LogoTransition* logo = node ? node->Get<LogoTransition>() : nullptr;
    if (!logo || logo->HasBadData()) {
        LogError("The template {} is missing or incomplete", kTemplate);
        Destroy(node);
        // `GameManager::LoadMain` waits for this action, so without the call a broken template
        // would stop the start-up.
        return Run(onAnimationEnd);
    }
    if (logoSpr) {
        logo->m_LogoImage->SetSprite(logoSpr);
        // The new picture may differ in size from the template's.
        logo->m_LogoImage->SetNativeSize();
    }
    Global<Shown>().logo = logo;
    logo->Play(std::move(onAnimationEnd));
}

void LogoTransition::Play(Action onAnimationEnd) {
    // The steps run one after another, so `onAnimationEnd` comes after 1 + 0.7 + 0.8 = 2.5
    // seconds.
    Sequence::Create(this)
        .Append(Tweens::Fade(m_CanvasGroup, 1, kFadeInSeconds))
        .Append(Tweens::MaterialFloat(this, m_LogoImage->GetMaterial(), "_Factor", 1, kShineSeconds)
                    .SetEase(Ease::InOutSine))
        .AppendInterval(kHoldSeconds)
        .OnComplete(std::move(onAnimationEnd));
}

void LogoTransition::RemoveLogo(Action action) {
    LogoTransition* logo = Global<Shown>().logo;
    if (!logo) return Run(action);
    // Fades beside the main logo and for the same time; the main logo's fade alone decides when
    // the screen goes.
    if (logo->m_TapTapImage) Tweens::Fade(logo->m_TapTapImage, 0, kFadeOutSeconds);
    Tweens::Fade(logo->m_LogoImage, 0, kFadeOutSeconds).OnComplete([logo, action = std::move(action)] {
        // The screen is destroyed first, so the start window that `action` opens at start-up is
        // not covered by it.
        DestroyNow(logo->GetNode());
        Run(action);
    });
}

}  // namespace Hollowmere
