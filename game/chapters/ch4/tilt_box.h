#pragma once

#include <compare>
#include <vector>

#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The tilt box's maze: candies that slide a cell at a time until a wall, another candy or the edge stops them, and
/// stay for good on their own target. Every candy steps at once; their steps end in list order, so a candy that
/// decides after an earlier one has stepped sees the cell it left free, while a later one still stands where it was.
struct TiltBoxBoard {
    using Move = int;  ///< 0 up, 1 down, 2 left, 3 right
    static constexpr int kWidth = 12, kHeight = 6;

    /// The cell one step from `cell`, or -1 at the edge.
    static int Next(int cell, int direction);
    /// Where candy `candy` steps next, or -1 when it stops.
    int StepOf(int candy, int direction) const;
    /// Each candy's first step of a tilt, -1 for those that do not move.
    std::vector<int> Start(int direction) const;
    /// The steps under way end in list order; gives the steps that follow.
    std::vector<int> Arrive(std::vector<int> steps, int direction);

    std::vector<Move> Moves() const { return {0, 1, 2, 3}; }
    void Play(Move direction);
    bool IsSolved() const { return cells == targets; }
    auto operator<=>(const TiltBoxBoard&) const = default;

    std::vector<int> walls;  ///< the stored map: 0 free, -1 wall
    std::vector<int> cells, targets;
};

/// A candy in the box.
class C4SF3BoxChunk : public Component {
public:
    static void Describe(Type<C4SF3BoxChunk>& type);

    void Init() { m_initIndex = m_index; }
    void RestIndex() { m_index = m_initIndex; }
    bool IsRight() const { return m_index == m_Key; }

    Image* m_candiesImage = nullptr;
    int m_index = 0;  ///< its cell
    int m_cadiesType = 1;
    int m_Key = 0;  ///< its target cell
    int m_initIndex = 0;
};

/// Snowfield 3's tilt box. The four triggers tilt it up, down, left and right; the cell images show where the
/// candies are drawn.
class C4SF3BoxLock : public LockBase {
public:
    static void Describe(Type<C4SF3BoxLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// The tilt itself, whether or not a candy is still sliding.
    void OnClickDirections(int direction);
    /// Moves every candy's picture to its cell over two seconds.
    void MoveCandies();
    /// Skipped, the candies stand on their targets.
    void LockOpen() override;
    /// Ignored while a candy slides.
    void LockReset() override;

    TiltBoxBoard Board() const;
    bool IsSliding() const;
    const std::vector<int>& Map() const { return m_myKey; }

private:
    void CloseInit() override;
    void InitChunk();
    void PlaceImage(const C4SF3BoxChunk& chunk, int cell) const;
    void Step(std::vector<int> steps, int direction);

    std::vector<Image*> m_ChunkImage;
    std::vector<C4SF3BoxChunk*> m_chunkInfo;
    int Row = TiltBoxBoard::kWidth, List = TiltBoxBoard::kHeight;
    std::vector<int> m_initKey{0,  0,  0,  -1, 0,  0,  0,  0,  0,  -1, 0,  0,  //
                               0,  0,  -1, -1, 0,  -1, -1, -1, 0,  0,  -1, 0,  //
                               -1, 0,  -1, 0,  0,  -1, -1, 0,  0,  0,  -1, 0,  //
                               0,  0,  0,  0,  -1, 0,  -1, -1, 0,  -1, -1, 0,  //
                               -1, -1, -1, 0,  0,  0,  -1, 0,  0,  0,  0,  0,  //
                               -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0};

    std::vector<int> m_myKey;
    std::vector<bool> isMove;
};

}  // namespace Hollowmere
