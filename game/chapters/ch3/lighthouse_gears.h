#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// One stage of the stair gate: gears on a `columns` by `rows` grid, each pointing up, right, down or left (0 to 3).
/// A turned gear turns the one it now points at, and so on, until one points off the grid. Gears in `reverse` turn
/// the other way.
struct GearGrid {
    using Move = int;
    /// Turns past which a chain is taken to go round for ever.
    static constexpr int kLongestChain = 200;

    /// The gears that one turn sets going, in order; nothing for a chain that never ends.
    std::optional<std::vector<int>> Chain(int gear) const;
    /// One gear's turn, alone.
    void Turn(int gear);
    std::vector<Move> Moves() const;
    void Play(Move gear);
    bool IsSolved() const { return values == key; }
    auto operator<=>(const GearGrid&) const = default;

    std::vector<int> values, key, reverse;
    int columns = 1, rows = 1, notches = 4;
};

/// The stair gate in the lighthouse: three stages of gear grids behind covers. A solved stage opens its cover, whose
/// "leftDoor" and "rightDoor" slide apart, and the next stage begins; the gate opens with the last.
class M3LighthouseGearLock : public LockBase {
public:
    static void Describe(Type<M3LighthouseGearLock>& type);

    void Check(DataCheck& check) const override;
    /// A tap on gear `index` of the current stage; none once the stages are done, or past its gears.
    void Btn_TriggerClick(int index) override;
    /// Skipped, the covers left open and the gate opens a second later.
    void LockOpen() override;
    /// The current stage back to its start, a chain under way stopped; solved stages stay solved.
    void LockReset() override;

    int Stages() const { return static_cast<int>(m_CustomsObject.size()); }
    int Stage() const { return m_CurrIndex; }
    bool IsTurning() const { return m_IsMove; }
    GearGrid Board() const;
    /// The start of every stage, for the proof.
    std::vector<std::pair<std::string, GearGrid>> Deals() const;

    int m_MaxKey = 4;

private:
    void CloseInit() override;
    void SetStage();
    void TurnGear(int gear);
    void SolveStage();
    void OpenCover(int stage, bool isLast);
    std::vector<int>& Values(int stage);
    const std::vector<int>& Start(int stage) const;
    const std::vector<int>& Key(int stage) const;
    const std::vector<int>& Reverse(int stage) const;
    const std::vector<Node*>& Gears(int stage) const;
    GearGrid GridOf(int stage, const std::vector<int>& values) const;

    std::vector<int> m_MyKey1, m_MyKey2, m_MyKey3, m_Key1, m_Key2, m_Key3;
    std::vector<int> m_Reverse1, m_Reverse2, m_Reverse3;
    std::vector<Node*> m_RotateTrans1, m_RotateTrans2, m_RotateTrans3;
    std::vector<int> m_Row, m_List;
    std::vector<Node*> m_CustomsObject;

    std::vector<int> m_Start1, m_Start2, m_Start3;  ///< as the scene has them
    std::vector<int> m_initKey;
    int m_Power = -90;
    int m_CurrIndex = 0;
    bool m_IsMove = false;
};

/// The signal pins: each push moves a pin a notch and lights the next lamps (or puts them out when it comes back to
/// 0). Exactly `m_Key` lamps lit opens it; more puts everything back.
class M3LighthouseGearStarLock : public LockBase {
public:
    static void Describe(Type<M3LighthouseGearStarLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// Skipped, every lamp lit and the first and last pins pushed.
    void LockOpen() override;
    void LockReset() override;

    int Lit() const { return m_MyKeyCount; }

    int m_MaxKey = 2;
    std::vector<int> m_KeyCount;
    int m_Key = 0;
    Vec2 m_Distance{0};
    bool isMoveInit = false;

private:
    void OpenInit() override;
    void CloseInit() override;
    void ResetPuzzle();
    void Light(int from, int count);
    void PutOut(int from, int count);

    std::vector<Node*> m_MoveTrans;
    std::vector<int> m_MyKey, m_initKey;
    std::vector<Vec2> m_RegionPos;
    std::vector<Image*> m_WordImage;
    int m_MyKeyCount = 0;
    std::vector<Sequence> m_seq;  ///< every lamp sequence still running
};

}  // namespace Hollowmere
