#pragma once

#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

class OperationItem;

/// Three-way switches and a swinging pointer, which must be set to each of several codes. Each code lights a lamp.
class M1LDoorLock : public LockBase {
public:
    static void Describe(Type<M1LDoorLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    void LockOpen() override;
    /// Codes that were found stay found, and the pointer keeps the side it swings to next.
    void LockReset() override;

    void OnClickPointer();
    /// Either pick goes into the next free socket.
    void InstallPick();
    void UsePaddleOver() {}

    /// The code that switches and pointer spell, or -1.
    int GetEqualKeyForIndex() const;
    void ShowLight(int index);

private:
    void CloseInit() override;

    std::vector<Image*> m_plectrumImage;
    std::vector<SpriteRef> m_plectrumSprite;  ///< by state
    Image* m_pointerImage = nullptr;
    int m_pointerIndex = 0;
    bool m_isClockwise = true;
    std::vector<int> m_MyKey;  ///< the switches, then the pointer
    Strings m_Key;
    std::vector<bool> m_direction;  ///< whether each switch is on its way back from state 2
    std::vector<Image*> m_lightImage;
    std::vector<int> m_pointerAngle;  ///< by state
    std::vector<bool> m_isComplete;
    std::vector<OperationItem*> m_useOperationItem;
    bool m_IsAuto = true;  ///< until it is solved by play
    bool m_IsLightingUp = false;
};

}  // namespace Hollowmere
