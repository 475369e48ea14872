/*
 * Runs a loading screen by the clock, not by the progress of any work. `ShowLoading` resets the
 * bar, keeps both callbacks and fades in; the end of that fade sets `m_IsLoading`, which lets
 * `OnUpdate` count down and move the bar. At zero `HideLoading` fades the screen out and runs the
 * second callback.
 */
#include "game/flow/game_loading.h"

#include "engine/base/random.h"
#include "engine/global.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/language_manager.h"
#include "game/windows/widgets/progress_bar.h"

namespace Hollowmere {
namespace {

constexpr int kFirstTip = 1001;
constexpr int kTipCount = 5;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.3f;
/// The part of the time that is left when the work begins.
constexpr float kWorkShare = 0.15f;
constexpr float kRoadLength = 400;
constexpr float kRoadY = 33.1997f;

struct Built {
    Ref<GameLoading> screen;
};

}  // namespace

REGISTER_COMPONENT(GameLoading);

void GameLoading::Describe(Type<GameLoading>& type) {
    type.Field<&GameLoading::m_Car>()
        .Field<&GameLoading::m_CanvasGroup>()
        .Field<&GameLoading::m_ProgressBar>()
        .Field<&GameLoading::m_TextPoint>()
        .Field<&GameLoading::m_TotalLoadingTime>();
}

void GameLoading::Check(DataCheck& check) const {
    check.Require(m_Car && m_CanvasGroup && m_ProgressBar && m_TextPoint, "needs a marker, a group, a bar and a text");
    // `OnUpdate` divides by this time.
    check.Require(m_TotalLoadingTime > 0, "m_TotalLoadingTime must be above 0");
}

GameLoading* GameLoading::Instance() {
    return Global<Built>().screen;
}

void GameLoading::OnLoaded() {
    // A screen with bad data does not register itself, so `Instance` does not hand it out.
    if (!HasBadData()) Global<Built>().screen = this;
}

void GameLoading::ShowLoading(Action Begin, Action End) {
    m_ProgressBar->SetValue(0);
    UpdateCar();
    m_BeginCall = std::move(Begin);
    m_EndCall = std::move(End);
    m_CanvasGroup->SetTakesTouches(true);
    // A draw of 2 gives the key "Tips1003".
    m_TextPoint->SetText(LanguageManager::GetText("Tips" + std::to_string(kFirstTip + Random::Range(0, kTipCount))));
    // The countdown starts after the fade. With the default of 3 seconds, `End` runs about 0.5 + 3
    // + 0.3 = 3.8 seconds after the call.
    Tweens::Fade(m_CanvasGroup, 1, kFadeInSeconds).OnComplete([this] {
        m_IsLoading = true;
        m_NowLoadingTime = m_TotalLoadingTime;
        m_ProgressBar->SetActive(true);
    });
}

void GameLoading::OnUpdate() {
    if (!m_IsLoading) return;
    // Stopping at exactly 0 makes the equality test below work and keeps the bar from passing 1.
    m_NowLoadingTime = std::max(m_NowLoadingTime - Time::Delta(), 0.f);
    // Of 3 seconds, the work begins with less than 0.45 left, when the bar is about 85% full. The
    // test stays true in the frames that follow, hence `RunOnce`.
    if (m_NowLoadingTime < kWorkShare * m_TotalLoadingTime) RunOnce(m_BeginCall);
    if (m_NowLoadingTime == 0) {
        m_IsLoading = false;
        HideLoading();
    }
    m_ProgressBar->SetValue(1 - m_NowLoadingTime / m_TotalLoadingTime);
    UpdateCar();
}

void GameLoading::HideLoading() {
    Tweens::Fade(m_CanvasGroup, 0, kFadeOutSeconds).OnComplete([this] {
        m_CanvasGroup->SetTakesTouches(false);
        RunOnce(m_EndCall);
    });
}

void GameLoading::UpdateCar() {
    // An empty bar puts the marker at x = -200, a half-full one at 0 and a full one at 200.
    m_Car->GetNode()->SetAnchoredPosition({(m_ProgressBar->Value() - 0.5f) * kRoadLength, kRoadY});
}

}  // namespace Hollowmere
