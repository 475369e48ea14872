#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The meter box's gears: screws each holding one gear or none, and a tapped gear jumping to the first empty screw.
struct GearScrews {
    using Move = int;  ///< a gear

    std::vector<Move> Moves() const;
    void Play(Move gear);
    bool IsSolved() const { return screws == goal; }
    auto operator<=>(const GearScrews&) const = default;

    std::vector<int> screws, goal;  ///< the gear on each screw, -1 for none
};

/// The porch's meter box: digit strips that a tap rolls on by one, and gears that jump to the one empty screw. It
/// opens when both stand as their keys ask, its gears spinning on.
class M6DFSwitchBox : public LockBase {
public:
    static void Describe(Type<M6DFSwitchBox>& type);

    void Check(DataCheck& check) const override;
    /// A strip.
    void Btn_TriggerClick(int index) override;
    void Btn_GearClick(int gear);
    /// Skipped, strips and gears stand at their keys.
    void LockOpen() override;
    /// Gears back to the start; the strips keep their digits. Not while a gear moves.
    void LockReset() override;

    GearScrews Puzzle() const { return {m_GearMyKey, m_GearKey}; }
    const std::vector<int>& Digits() const { return m_MyKey; }
    bool IsMoving() const { return m_IsMove; }

private:
    void OpenInit() override;
    void CloseInit() override;
    void SetGearPoint();
    void SetStrips(const std::vector<int>& digits) const;
    void IsOver();
    bool IsLive() const { return IsPlayable() && !m_IsSpinning; }

    std::vector<Node*> m_ContentTrans, m_MainContentTrans;
    float m_ItemSpace = 0;
    std::vector<int> m_Key;
    int m_MaxKey = 10;
    std::vector<Image*> m_GearImage;
    std::vector<Node*> m_ScrewTrans;
    std::vector<int> m_GearMyKey, m_GearKey, m_GearInitKey, m_MyKey;
    std::vector<Node*> m_RotateGearTrans;
    bool m_IsMove = false, m_IsSpinning = false;
};

}  // namespace Hollowmere
