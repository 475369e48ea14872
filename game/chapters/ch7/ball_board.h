#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

class OperationItem;

/// Six balls on a board of 5 by 4 cells with two drains. A push sends every ball one cell that way at once, where
/// the line it stands in has an empty cell in front of it before the edge or a drain. Directions are 0 up, 1 down,
/// 2 left, 3 right.
struct BallBoard {
    using Move = int;

    /// The ball on `cell` moves that way in a push of the balls `balls` (one bit a cell).
    static bool CanStep(std::uint32_t balls, int cell, int direction);
    /// The cell next to `cell` that way, or -1 off the board or on a drain.
    static int Next(int cell, int direction);
    static std::uint32_t Push(std::uint32_t balls, int direction);
    static std::uint32_t Key();
    /// Every start the board can be dealt (six balls on cells that are not drains), the pattern among them.
    static std::vector<std::uint32_t> Starts();

    std::vector<Move> Moves() const { return {0, 1, 2, 3}; }
    void Play(Move direction) { balls = Push(balls, direction); }
    bool IsSolved() const { return balls == Key(); }
    /// The fewest pushes, read from the distances of every start to the pattern.
    std::optional<std::vector<Move>> Solve() const;
    auto operator<=>(const BallBoard&) const = default;

    std::uint32_t balls = 0;
};

/// The square's ball board. Four arrows push the balls; the board opens once a push has landed with them in the
/// stored pattern. It also shuffles the four animals carved round its frame at each visit until it is solved, whose
/// places tell the pub's wall heads which way to go, and completes `m_HeadMoveItem` once every head has been pushed
/// that way. The solve keeps the animals' places for later visits.
class M7SMoveBallLock : public LockBase {
public:
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr int kAnimals = 4;

    static void Describe(Type<M7SMoveBallLock>& type);

    void Init(const Strings& itemName) override;
    void Check(DataCheck& check) const override;
    /// The arrows replace the triggers.
    void Btn_TriggerClick(int) override {}
    void BtnArrowUp() { BtnArrow(0); }
    void BtnArrowDown() { BtnArrow(1); }
    void BtnArrowLeft() { BtnArrow(2); }
    void BtnArrowRight() { BtnArrow(3); }
    /// One push. A press while the balls are still moving counts and sounds, but moves nothing.
    void BtnArrow(int direction);
    /// A skip lays the balls in the pattern, ending a push under way.
    void LockOpen() override;
    /// Ends a push under way and lays out the start again.
    void LockReset() override;

    /// The animal standing on `place`, 0 when none.
    int GetLocationIndex(int place) const;
    /// Notes head `head` pushed that way, and completes the heads once each went the way its animal stands.
    void SetHeadMove(int head, int direction);
    void HeadMoveOver();
    bool IsHeadsDone() const;

    BallBoard Board() const { return {Bits(m_BallIndex)}; }
    /// Every start that the draw can give.
    std::vector<std::pair<std::string, BallBoard>> Deals() const;
    bool IsAction() const { return m_IsAction; }
    static std::uint32_t Bits(const std::vector<int>& cells);

    std::vector<Image*> m_GridImage, m_BallImage, m_ObstacleImage, m_AnimalImage;
    OperationItem* m_HeadMoveItem = nullptr;
    std::vector<int> m_Key, m_MyKey, m_InitKey, m_BallIndex;
    std::vector<int> m_AnimalIndex, m_AnimalMoveIndex;
    std::vector<Vec2> m_AnimalPoint;

protected:
    void OpenInit() override;
    void CloseInit() override;

private:
    /// Where the animals stood when the board was solved, a digit a place.
    std::string AnimalsKey() const;
    /// Shuffles the animals, unless the board is solved with their places kept.
    void RandomAnimal();
    void RandomKey();
    void InitBall();
    void SetKey();
    void EndPush();

    int m_Moving = 0;
    bool m_IsAction = false;
};

}  // namespace Hollowmere
