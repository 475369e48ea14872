/*
 * Registers three close-ups built on `BagPopBase`. Only the cabinet adds behaviour, an endless
 * tween sequence that `Init` starts once the base is set up; the other two take everything from
 * the base.
 */
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {

/// The cabinet, in which a hand keeps showing how the box of gloves is slid aside.
class QNWC0CabinetPop : public BagPopBase {
public:
    static void Describe(Type<QNWC0CabinetPop>& type) {
        type.Extends<BagPopBase>().Field<&QNWC0CabinetPop::m_HandImage>();
    }

    using BagPopBase::Init;
    void Init(const Strings& paramters) override {
        BagPopBase::Init(paramters);
        // The hand is optional: without it the close-up still opens, only with no animation.
        if (!m_HandImage) return;
        // One loop lasts 8 seconds: fade in 0.5, slide to 0 in 1, fade out 0.5, back to -125 in 1,
        // rest 5. The way back comes after the fade-out, so it is not seen.
        Sequence::Create(this)
            .Append(Tweens::Fade(m_HandImage, 1, kFadeSeconds))
            .Append(Tweens::MoveLocalX(m_HandImage, 0, kSlideSeconds))
            .Append(Tweens::Fade(m_HandImage, 0, kFadeSeconds))
            .Append(Tweens::MoveLocalX(m_HandImage, kStartX, kSlideSeconds))
            .AppendInterval(kRestSeconds)
            .SetLoops(kEndless)
            .SetDrawRate(15);
    }

private:
    static constexpr float kStartX = -125;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kSlideSeconds = 1;
    static constexpr float kRestSeconds = 5;

    Image* m_HandImage = nullptr;
};

// The two clues, which are only looked at.

class QNWC0PhotoPop : public BagPopBase {
public:
    static void Describe(Type<QNWC0PhotoPop>& type) { type.Extends<BagPopBase>(); }
};

class QNWC0NewspaperPop : public BagPopBase {
public:
    static void Describe(Type<QNWC0NewspaperPop>& type) { type.Extends<BagPopBase>(); }
};

REGISTER_COMPONENT(QNWC0CabinetPop);
REGISTER_COMPONENT(QNWC0PhotoPop);
REGISTER_COMPONENT(QNWC0NewspaperPop);

}  // namespace Hollowmere
