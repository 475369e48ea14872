#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The living room's masks: shuffled over their hooks at every set-up, never in order. Two taps swap two hooks' masks;
/// the first tap greys its hook. Every mask on its own hook opens it.
class M6LRMaskLock : public LockBase {
public:
    static void Describe(Type<M6LRMaskLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    void Btn_TriggerClick(int place) override;
    /// A skip hangs every mask on its own hook.
    void LockOpen() override;
    /// Back to the start drawn at set-up.
    void LockReset() override;
    /// Shows the pictures again, for the scene's bindings.
    void UseDessert() { UpdateSprite(); }

    int ChooseIndex() const { return m_ChooseIndex; }

    std::vector<SpriteRef> m_MaskSprite;
    std::vector<Image*> m_MaskImage;
    std::vector<int> m_Key, m_MyKey;

private:
    void RrandomKey();
    void UpdateSprite();

    std::vector<int> m_InitKey;
    int m_ChooseIndex = -1;
};

}  // namespace Hollowmere
