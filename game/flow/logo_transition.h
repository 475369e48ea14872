#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/data/namespace.h"

namespace Engine {
class CanvasGroup;
class Image;
struct Sprite;
}  // namespace Engine

namespace Hollowmere {

/// The screen that covers the start of the game: it fades in, a shine crosses the logo, and it stays until removed.
class LogoTransition : public Component {
public:
    static void Describe(Type<LogoTransition>& type);

    /// `logoSpr` takes the place of the template's picture. `TapTapShow` has no effect.
    static void ShowLogo(Action onAnimationEnd, std::shared_ptr<const Sprite> logoSpr = nullptr,
                         bool TapTapShow = false);
    /// Fades the logo out and destroys the screen, if there is one, then runs `action`.
    static void RemoveLogo(Action action = {});
    static void CheckResLoad() { RemoveLogo(); }
    static void Test() { ShowLogo(CheckResLoad); }

    void DelayStart(float seconds, Action action) const { Delay(seconds, std::move(action)); }

    void Check(DataCheck& check) const override;

private:
    void Play(Action onAnimationEnd);

    CanvasGroup* m_CanvasGroup = nullptr;
    Image* m_LogoImage = nullptr;
    Image* m_TapTapImage = nullptr;  ///< a partner's logo, if there is one
};

}  // namespace Hollowmere
