#pragma once

#include "engine/scene/component.h"
#include "game/data/namespace.h"

namespace Engine {
class Image;
}

namespace Hollowmere {

/// A bar that fills from 0 to 1.
class ProgressBar : public Component {
public:
    static void Describe(Type<ProgressBar>& type);

    float Value() const { return m_Value; }
    void SetValue(float value);
    /// Shows or hides the bar; when it has a child "Mask", also that and its own background.
    void SetActive(bool active) const;

    void Check(DataCheck& check) const override;

private:
    Image* m_BarImage = nullptr;
    float m_Value = 0;
};

}  // namespace Hollowmere
