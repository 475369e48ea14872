/*
 * Keeps a value between 0 and 1 and shows it as the fill of an image.
 */
#include "game/windows/widgets/progress_bar.h"

#include "engine/scene/type.h"
#include "engine/ui/image.h"

namespace Hollowmere {

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::Describe(Type<ProgressBar>& type) {
    type.Field<&ProgressBar::m_BarImage>();
}

void ProgressBar::Check(DataCheck& check) const {
    check.Require(m_BarImage, "m_BarImage must be set");
}

void ProgressBar::SetValue(float value) {
    // The clamped value is the one kept, so Value always agrees with the fill: 1.3 is stored as 1.
    m_Value = Clamp01(value);
    if (m_BarImage) m_BarImage->SetFillAmount(m_Value);
}

void ProgressBar::SetActive(bool active) const {
    Image* mask = GetNode()->Find<Image>("Mask");
    // Without a mask the node's own image is left as it is.
    for (Image* image : {m_BarImage, mask, mask ? Get<Image>() : nullptr}) {
        if (image) image->SetEnabled(active);
    }
}

}  // namespace Hollowmere
