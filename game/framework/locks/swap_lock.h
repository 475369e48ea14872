#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// Places that hold pieces, two of which are swapped by two taps: the first tap chooses a place and greys its
/// picture, the second swaps the two (the same place twice swaps nothing) and lets the choice go. `m_MyKey` holds the
/// piece on each place; a reset puts back the start that the lock kept in `m_InitKey`, and a chosen place stays
/// chosen.
class SwapLock : public LockBase {
public:
    void Btn_TriggerClick(int place) override;
    void LockReset() override;

    int ChooseIndex() const { return m_ChooseIndex; }

    std::vector<int> m_MyKey;

protected:
    /// The picture of a place, greyed while it is chosen.
    virtual Image* PlaceImage(int place) const = 0;
    /// Exchanges what the two places hold.
    virtual void SwapPlaces(int place, int other) { std::swap(m_MyKey[place], m_MyKey[other]); }
    /// Draws the places as they hold.
    virtual void UpdateSprite() = 0;
    /// After a swap has been drawn: opens the lock once the places are right.
    virtual void Swapped() = 0;
    /// Puts back whatever else the start kept, after `m_MyKey` and before the places are drawn again.
    virtual void ResetPlaces() {}

    std::vector<int> m_InitKey;

private:
    int m_ChooseIndex = -1;
};

/// A swap lock solved when every place holds the piece that `m_Key` names for it. A skip hangs them so. Each place
/// shows its piece's picture (`m_MaskSprite` on `m_MaskImage`); a card may show the pictures of the order asked for
/// (`m_TipsSprite` on `m_TipsImage`), and the places and the card may each have a second copy elsewhere in the scene
/// (`m_MainMaskImage`, `m_MainTipsImage`), drawn alike.
class OrderSwapLock : public SwapLock {
public:
    static void Describe(Type<OrderSwapLock>& type);

    void Check(DataCheck& check) const override;
    void LockOpen() override;
    /// Draws the places and the card again, for the scene's bindings.
    void UseDessert() { UpdateSprite(); }

    std::vector<int> m_Key;
    std::vector<SpriteRef> m_MaskSprite, m_TipsSprite;
    std::vector<Image*> m_MaskImage, m_TipsImage, m_MainMaskImage, m_MainTipsImage;

protected:
    Image* PlaceImage(int place) const override { return m_MaskImage[place]; }
    void UpdateSprite() override;
    void Swapped() override;
    /// Stands the pieces in their first order and draws for the card an order that is never it, then shows both. A
    /// set-up draws once: a lock already dealt keeps its order.
    void DealTarget();
};
}  // namespace Hollowmere
