#pragma once

#include "game/chapters/ch1/star_board.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

class OperationItem;

/// A panel of lights in hidden groups, by the rules of a `StarBoard`; each group is saved when it is complete.
/// Trigger i is light i, and lights 0-4, 5-9 and 10-14 count down the three numbers.
class M1L2CabinetDownLock : public LockBase {
public:
    static void Describe(Type<M1L2CabinetDownLock>& type);

    void Check(DataCheck& check) const override;
    void OnLoaded() override;
    void Open() override;
    void Close() override;
    void Btn_TriggerClick(int index) override;
    void LockReset() override;
    const StarBoard& Board() const { return m_Board; }

    std::vector<Image*> m_lightImage;
    std::vector<int> m_MyKey;  ///< each light's group
    std::vector<Text*> m_numberText;
    OperationItem* m_dropItem = nullptr;  ///< runs when the cabinet is shut after its piece was taken

private:
    std::string GroupKey(int group) const { return m_OpreationName + std::to_string(group); }
    void SetLightColour(int group);
    /// Shows the lights that have come on since, and hides those that have gone out.
    void ShowChange(const StarBoard& before) const;
    void ShowNumbers() const;

    StarBoard m_Board;
};

}  // namespace Hollowmere
