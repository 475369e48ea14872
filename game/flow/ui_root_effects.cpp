// The UI root's shake and filters.

#include "engine/host.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "game/data/game_data_manager.h"
#include "game/flow/ui_root.h"

namespace Hollowmere {
namespace {

// Shakes the node that holds the whole UI and drives the shared screen filters. The wobble has no
// tween: ShowDrunk and HideDrunk set a target, and StepWobble, called from OnUpdate, moves the
// strength toward it. The title's filters share a single tween that switches them off when it
// ends.
constexpr ShakeStyle kShake{.strength = {8, 0}, .vibrato = 50, .randomness = 180, .fadesOut = false};
constexpr float kShakeLoopSeconds = 0.5f;
constexpr float kFaintestWobble = 0.1f;
constexpr float kTitleFadeSeconds = 4;

}  // namespace

void UIRoot::Vibrate() {
    if (GameDataManager::IsOpenShake()) GetHost().Vibrate();
}

void UIRoot::DoShake(float times) {
    Vibrate();
    Tweens::Shake(m_RegionResolutionTran, times, kShake).OnComplete([this] {
        // The shake does not fade out, so it may end off centre.
        m_RegionResolutionTran->SetAnchoredPosition({0, 0});
    });
}

void UIRoot::DoShakeLoop() {
    StopShake();
    shakeTweener = Tweens::Shake(m_RegionResolutionTran, kShakeLoopSeconds, kShake).SetLoops(kEndless);
}

void UIRoot::StopShake() {
    shakeTweener.Kill();
    m_RegionResolutionTran->SetAnchoredPosition({0, 0});
}

void UIRoot::ShowDrunk() {
    fade = 1;
    m_Drunk.enabled = true;
}

void UIRoot::HideDrunk() {
    fade = 0;
}

void UIRoot::StepWobble() {
    if (!m_Drunk.enabled) return;
    const float strength = m_Drunk.strength;
    // At a delta of 0.02 a strength of 1 heading for 0 becomes 0.98. The clamp keeps a long frame
    // from overshooting.
    m_Drunk.strength = Lerp(strength, fade, Clamp01(Time::Delta()));
    // Testing the target as well lets a wobble start from strength 0.
    if (strength <= kFaintestWobble && fade <= kFaintestWobble) m_Drunk.enabled = false;
}

void UIRoot::ShowEffect() {
    // The air over every screen carries the grain already; the screen's own would double it.
    SetTitleFilters(true);
    const auto setStrength = [this](float strength) {
        m_Artefact.strength = m_Glow.strength = m_Chromatical2.strength = m_Vignetting.color.a = strength;
    };
    setStrength(1);
    m_TitleFade.Kill();
    m_TitleFade =
        Tweens::Value(this, 1.f, 0.f, kTitleFadeSeconds, setStrength).OnComplete([this] { SetTitleFilters(false); });
}

void UIRoot::CloseEffect() {
    m_Grain.enabled = false;
    SetTitleFilters(false);
}

void UIRoot::SetTitleFilters(bool enabled) {
    m_Artefact.enabled = m_Vignetting.enabled = m_Glow.enabled = m_Chromatical2.enabled = enabled;
}

void UIRoot::ResetEffects() {
    StopShake();
    // Assigns to the shared filter through the reference.
    m_Drunk = {.enabled = false, .strength = 0};
}

}  // namespace Hollowmere
