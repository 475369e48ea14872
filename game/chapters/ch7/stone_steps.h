#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The chancel's stone steps, to be lit in the order the floor's tiles show, drawn at every chapter set-up. A tapped
/// step lights over a second and takes no more taps; once every step is lit, the right order opens the lock and a
/// wrong one sounds its error and puts every step out again.
class C7CStonTerracesLock : public LockBase {
public:
    static constexpr float kLightSeconds = 1;

    static void Describe(Type<C7CStonTerracesLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    void Btn_TriggerClick(int step) override;
    /// Ends the steps' lighting where it stands and puts every step out.
    void LockReset() override;
    /// Forgets the order entered and puts every step out, taking taps again.
    void CancelTouch();

    std::string m_Key, m_MyKey;
    std::vector<Image*> m_TipsImage;
    std::vector<SpriteRef> m_TipsSprite;

private:
    void Lit(int step);
};

}  // namespace Hollowmere
