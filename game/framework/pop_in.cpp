/*
 * Springs a panel to full size and darkens its mask over half a second, starting from the look
 * that `Init` recorded, so `Init` must come first.
 */
#include "game/framework/pop_in.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace Hollowmere {
namespace {

constexpr float kSeconds = 0.5f;
constexpr float kMaskAlpha = 0.8f;

}  // namespace

void PopIn::Init(Node* panel, Image* mask) {
    m_Panel = panel;
    m_Mask = mask;
    if (panel) m_StartScale = panel->Scale();
    if (mask) m_StartAlpha = mask->Alpha();
}

void PopIn::Restart() {
    Rewind();
    if (m_Panel) m_Scaling = Tweens::Scale(m_Panel, 1.f, kSeconds).SetEase(Ease::OutBack);
    if (m_Mask) m_Fading = Tweens::Fade(m_Mask, kMaskAlpha, kSeconds).SetEase(Ease::OutBack);
}

// The tweens die before the look is restored, since a live one would overwrite it at its next
// step.
void PopIn::Rewind() {
    m_Scaling.Kill();
    m_Fading.Kill();
    if (m_Panel) m_Panel->SetScale(m_StartScale);
    if (m_Mask) m_Mask->SetAlpha(m_StartAlpha);
}

}  // namespace Hollowmere
