#pragma once

#include "engine/tween/tween.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// A telephone's dial. Each digit is judged when the dial has run back.
class LockPhoneBase : public LockBase {
public:
    static void Describe(Type<LockPhoneBase>& type);

    void Check(DataCheck& check) const override;
    void Close() override;
    void Btn_TriggerClick(int index) override;
    void LockReset() override;
    bool IsDialling() const { return m_Turn.IsAlive(); }

    std::string m_Key;
    std::string m_MyKey;
    Strings m_buttonKey;          ///< the character of each trigger
    std::vector<int> m_rotation;  ///< and its turn, in degrees
    Image* m_keyImage = nullptr;
    float m_Dir = 1;  ///< scales the turns' time: positive for negative, clockwise turns

private:
    void Judge();
    void HangUp();

    Tween m_Turn;
    float m_RestAngle = 0;
};

}  // namespace Hollowmere
