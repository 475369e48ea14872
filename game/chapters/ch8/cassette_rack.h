#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/locks/swap_lock.h"

namespace Hollowmere {

/// The cassette rack by the deck: the tapes stand in their first order, and the index card's drawings give a target
/// order drawn at every chapter set-up, never the first one. Two taps swap two tapes; the first tap greys its place.
class M8ICassetteLock : public OrderSwapLock {
public:
    static void Describe(Type<M8ICassetteLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    /// Draws the tapes and the card again, for the scene's bindings.
    void UseDessert() { UpdateSprite(); }

    std::vector<SpriteRef> m_MaskSprite, m_TipsSprite;
    std::vector<Image*> m_MaskImage, m_TipsImage;

protected:
    Image* PlaceImage(int place) const override { return m_MaskImage[place]; }
    void UpdateSprite() override;

private:
    void RrandomKey();
};

}  // namespace Hollowmere
