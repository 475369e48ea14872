#pragma once

#include "engine/scene/component.h"
#include "game/data/namespace.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Hollowmere {

class ProgressBar;

/// A loading screen with a tip, whose bar fills in a fixed time. Its template is "GameLoading".
class GameLoading : public Component {
public:
    static void Describe(Type<GameLoading>& type);
    /// Null until the template has been built.
    static GameLoading* Instance();

    /// `Begin` runs shortly before the bar is full, and `End` when the screen has gone.
    void ShowLoading(Action Begin, Action End);
    void HideLoading();
    /// Puts the marker where the bar ends.
    void UpdateCar();

    void Check(DataCheck& check) const override;
    void OnLoaded() override;
    void OnUpdate() override;

private:
    Image* m_Car = nullptr;
    CanvasGroup* m_CanvasGroup = nullptr;
    ProgressBar* m_ProgressBar = nullptr;
    Text* m_TextPoint = nullptr;
    float m_TotalLoadingTime = 3;

    float m_NowLoadingTime = 0;  ///< seconds left
    bool m_IsLoading = false;
    Action m_BeginCall, m_EndCall;
};

}  // namespace Hollowmere
