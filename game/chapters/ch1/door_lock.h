#pragma once

#include "engine/ui/image.h"
#include "game/chapters/ch1/lever_board.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

class OperationItem;

/// Three-way switches and a swinging pointer, which must be set to each of several codes. Each code lights a lamp.
/// The rules are a `LeverBoard`.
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
    int GetEqualKeyForIndex() const { return m_Board.Spelt(); }
    void ShowLight(int index);
    /// With the codes whose lamps are lit.
    LeverBoard Board() const;
    Image* Pointer() const { return m_pointerImage; }

private:
    void CloseInit() override;

    std::vector<Image*> m_plectrumImage;
    std::vector<SpriteRef> m_plectrumSprite;  ///< by state
    Image* m_pointerImage = nullptr;
    std::vector<int> m_MyKey;  ///< the switches, then the pointer
    Strings m_Key;
    LeverBoard m_Board;
    std::vector<Image*> m_lightImage;
    std::vector<int> m_pointerAngle;  ///< by state
    std::vector<bool> m_isComplete;
    std::vector<OperationItem*> m_useOperationItem;
    bool m_IsAuto = true;  ///< until it is solved by play
    bool m_IsLightingUp = false;
};

}  // namespace Hollowmere
