#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/locks/swap_lock.h"

namespace Hollowmere {

/// The fair's mask stall: the masks hang in their first order, and the price cards over the places show a target
/// order drawn at every chapter set-up, solved or not, never the first one. Two taps swap two places; the first tap
/// greys its place. The cards have a second copy on the fair's panel, and so may the masks (`m_MainMaskImage`).
class M7GFBoxLock : public OrderSwapLock {
public:
    static void Describe(Type<M7GFBoxLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    /// Draws the masks and cards again, for the scene's bindings.
    void UseDessert() { UpdateSprite(); }

    std::vector<SpriteRef> m_MaskSprite, m_TipsSprite;
    std::vector<Image*> m_MaskImage, m_TipsImage, m_MainTipsImage, m_MainMaskImage;

protected:
    Image* PlaceImage(int place) const override { return m_MaskImage[place]; }
    void UpdateSprite() override;

private:
    void RrandomKey();
};

}  // namespace Hollowmere
