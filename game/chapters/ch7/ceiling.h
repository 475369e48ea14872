#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/locks/wheel_locks.h"

namespace Hollowmere {

/// The pavilion's ceiling switches: each tap turns a switch to its next state, and the lock opens when every switch
/// is as the shade painted over it. The shades are drawn at every chapter set-up; the switches between the first and
/// the last are never wanted off, so a row that starts all off never starts solved. A shade for state 2 stands at y
/// -10 and one for state 0 at y 10; the others stand where the scene has them.
///
/// Scene: `m_Triggers` the switches' buttons, `m_SpriteImage` the switches (mirrored in the room by
/// `m_MainSpriteImage`), `m_Sprites` a picture per state, `m_MyKey` the starting states, `m_Key` any answer of the
/// row's length, `m_TipsImage` the shades and `m_TipsSprite` a shade per state, as many as `m_Sprites`, three or more.
/// The shades take their pictures' own size; lay them near y 0 of their parent, since the drawn ones stand 10 off it.
class M7PCeilingSwitchLock : public LockSpriteBase {
public:
    static constexpr int kLeastStates = 3;
    static constexpr float kShadeLift = 10;

    static void Describe(Type<M7PCeilingSwitchLock>& type);

    void Check(DataCheck& check) const override;
    void OnLoaded() override;
    using LockSpriteBase::Init;
    /// Draws the answer and shows it on the shades, once, before the lock is set up.
    void Init(const Strings& itemName) override;
    /// Draws a new answer and shows it on the shades.
    void RandomKey();

    std::vector<Image*> m_TipsImage;
    std::vector<SpriteRef> m_TipsSprite;

private:
    std::vector<float> m_TipY;
    bool m_IsDrawn = false;
};

}  // namespace Hollowmere
