#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The fair's mask stall: the masks hang in their first order, and the price cards over the places show a target
/// order drawn at every chapter set-up, solved or not, never the first one. Two taps swap two places; the first tap
/// greys its place. The cards have a second copy on the fair's panel.
class M7GFBoxLock : public LockBase {
public:
    static void Describe(Type<M7GFBoxLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    void Btn_TriggerClick(int place) override;
    /// A skip hangs every mask where its card asks.
    void LockOpen() override;
    /// Back to the first order; a chosen place stays chosen.
    void LockReset() override;
    /// Draws the masks and cards again, for the scene's bindings.
    void UseDessert() { UpdateSprite(); }

    int ChooseIndex() const { return m_ChooseIndex; }

    std::vector<SpriteRef> m_MaskSprite, m_TipsSprite;
    std::vector<Image*> m_MaskImage, m_TipsImage, m_MainTipsImage;
    std::vector<int> m_Key, m_MyKey;

private:
    void RrandomKey();
    void UpdateSprite();

    std::vector<int> m_InitKey;
    int m_ChooseIndex = -1;
};

}  // namespace Hollowmere
