#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// A box-pushing board of nine by nine cells: the pusher walks onto floor cells and pushes one box at a time, never
/// pulls, and the board is cleared when every box stands on a target.
struct BoxPushing {
    using Move = int;  ///< 0 up, 1 down, 2 left, 3 right

    static constexpr int kSide = 9;
    static constexpr int kCells = kSide * kSide;

    /// A board from map values, one a cell: -1 no cell, 0 wall, 1 floor.
    static BoxPushing FromMap(const std::vector<int>& map, std::vector<int> boxes, std::vector<int> targets,
                              int pusher);

    /// The floor cell next to `cell` in the direction, or -1; rows never wrap.
    int Next(int cell, Move direction) const;
    bool HasBox(int cell) const;
    bool IsFloor(int cell) const { return (floor[cell / 64] >> (cell % 64)) & 1; }
    std::vector<Move> Moves() const;
    void Play(Move direction);
    bool IsSolved() const;
    /// The fewest steps that clear the board, breadth first over where the pusher and the boxes stand; pushes into a
    /// cell from which no box could reach a target are left out. Nothing when it cannot be cleared.
    std::optional<std::vector<Move>> Solve() const;
    auto operator<=>(const BoxPushing&) const = default;

    int pusher = 0;
    std::vector<int> boxes;  ///< kept in order: boxes are alike to the rules
    std::vector<int> targets;
    std::array<std::uint64_t, 2> floor{};
};

/// The pub's cellar: barrels pushed onto chalk marks in three stages, each on one of its stage's three stored cellars
/// drawn at random. The stage reached is saved under the done key followed by "m_Level", so the chapter opens on it
/// again (on a cellar of that stage drawn afresh). Between stages two curtains close while the next cellar is laid.
class M7SokobanLock : public LockBase {
public:
    static constexpr float kStepSeconds = 0.3f;
    static constexpr float kCurtainSeconds = 0.5f;
    static constexpr float kCurtainClosed = 120;
    static constexpr float kCurtainOpen = 300;
    enum SpriteIndex { kWall, kFloor, kBox, kBoxOnTarget };

    static void Describe(Type<M7SokobanLock>& type);

    void Check(DataCheck& check) const override;
    /// Ignored while a step or a change of stage is under way, and once solved.
    void Btn_TriggerClick(int direction) override;
    /// Back to the start of the stage being played; a step under way ends where it began.
    void LockReset() override;
    /// A skip shows each barrel on its own mark.
    void LockOpen() override;

    /// The cellar as the player sees it.
    BoxPushing Board() const;
    /// Every stored cellar at its start.
    std::vector<std::pair<std::string, BoxPushing>> Deals() const;
    std::string LevelKey() const { return m_OpreationName + "m_Level"; }
    int Level() const { return m_Level; }
    int RandomLevel() const { return m_RandomLevel; }
    int PlayerIndex() const { return m_PlayerIndex; }
    const std::vector<int>& Boxes() const { return m_BoxKey; }
    bool IsBusy() const { return m_IsMove; }

    std::vector<Image*> m_MapImage;  ///< one a cell, row by row
    std::vector<Image*> m_BoxImage, m_DestinationImage;
    Image* m_Player = nullptr;
    std::vector<SpriteRef> m_MapSprite;  ///< by `SpriteIndex`
    std::vector<Image*> m_LibImage;      ///< the two curtains, left and right

protected:
    void CloseInit() override;

private:
    void InitKey();
    void InitMap();
    bool IsKey(int cell) const;
    Vec2 CellPlace(int cell) const { return m_MapImage[cell]->GetNode()->AnchoredPosition(); }
    void ShowBox(int box, int cell);
    void Arrive(int cell);
    void IsComplete();
    void MoveCurtains(float x);
    void StopMoves();

    std::vector<int> m_MyKey, m_BoxKey, m_Key, m_InitBoxKey;
    int m_Level = 0;
    int m_RandomLevel = 0;
    int m_PlayerIndex = 0;
    int m_InitPlayerIndex = 0;
    bool m_IsMove = false;  ///< a step or a change of stage is under way
};

}  // namespace Hollowmere
