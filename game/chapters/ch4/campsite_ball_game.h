#pragma once

#include <compare>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/pointer.h"
#include "game/framework/locks/maze_lock.h"

namespace Hollowmere {

/// A ball of the campsite maze as the rules see it: 1 small or 2 big, open on one side (a maze direction).
struct CampsiteBall {
    int type = 1;
    int exit = 0;
    int cell = 0;
    bool isCorrect = false;
    auto operator<=>(const CampsiteBall&) const = default;
};

/// One maze of the campsite. The marker enters a ball only through its opening and carries it on; a small ball can be
/// carried into a big one. Carrying the correct small ball inside the correct big one opens the gate to the right of
/// `gate` for good, and the maze is done when the marker stands on `finish`. A move is a direction.
struct CampsiteBallMaze {
    using Move = int;

    std::vector<Move> Moves() const;
    /// False, and nothing changes, when the move is refused.
    bool Play(Move direction);
    bool IsSolved() const { return at == finish; }
    std::optional<int> Target(Move direction) const;
    auto operator<=>(const CampsiteBallMaze&) const = default;

    Rules::Maze maze;
    int gate = 0, finish = 0, at = 0;
    std::vector<CampsiteBall> balls;
    int small = -1, big = -1;
    bool isGateOpen = false;

private:
    /// The first ball of the list on the cell, of the type when it is not 0.
    int BallOn(int cell, int type = 0) const;
    void Carry(int from, int to, Move direction);
};

class C4CampsiteBallGameLock;

/// A ball in the campsite maze, placed on its cell by the lock.
class C4CampsiteBallItem : public Component {
public:
    static void Describe(Type<C4CampsiteBallItem>& type);

    void Check(DataCheck& check) const override;
    void OnCreate() override;
    CampsiteBall Rules(int columns) const;

    int m_ballType = 1;  ///< 1 small, 2 big
    bool m_isCorrect = false;
    int m_exitIndex = 0;  ///< the side it opens to, as a maze direction
    int m_PosX = 0, m_PosY = 0;
    int m_initPosX = 0, m_initPosY = 0;
    Node* m_trans = nullptr;
};

/// The campsite's ball maze: three mazes one after another, each with balls that open on one side, a gate and a lamp.
/// A swipe moves the marker a cell; nesting a level's correct small ball in its correct big one opens its gate, and
/// the marker at the exit lights the lamp and brings up the next maze. It opens after the third. Two of the mazes
/// come in one of two layouts, chosen at every set-up.
class C4CampsiteBallGameLock : public LockMazeBase, public DragHandler {
public:
    static constexpr int kLevels = 3;

    static void Describe(Type<C4CampsiteBallGameLock>& type);

    void Check(DataCheck& check) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void LockReset() override;

    int Level() const { return m_ballLevel; }
    bool IsMoving() const { return m_IsMove; }
    /// The current maze as it stands.
    CampsiteBallMaze Board() const;
    /// Both layouts of every maze, as laid out in the data.
    std::vector<std::pair<std::string, CampsiteBallMaze>> Deals() const;
    /// The move a swipe of this canvas delta makes, if any.
    static std::optional<int> DirectionOf(Vec2 delta);
    /// Moves the marker as a swipe would; false when refused.
    bool Move(int direction);

    std::string m_UseItemKey = "UseQNW_4YD_Ball";

private:
    struct Layout {
        std::vector<CampsiteBall> balls;
        int start = 0;
    };

    void CloseInit() override;
    std::vector<C4CampsiteBallItem*>& BallsOf(int level);
    const std::vector<C4CampsiteBallItem*>& BallsOf(int level) const;
    const std::vector<MazePointInfo>& MazeOf(int level) const;
    CampsiteBallMaze MazeAt(int level, const Layout& layout) const;
    Layout LayoutOf(int level) const;
    /// The second layout of a level, from the first.
    Layout Variant(int level, Layout layout) const;
    void Apply(int level, const Layout& layout);
    void BuildLevel();
    void PlaceBall(C4CampsiteBallItem& ball, bool isAtOnce);
    void Arrive();

    std::vector<C4CampsiteBallItem*> m_allBallItem, m_allBallItem2, m_allBallItem3;
    std::vector<MazePointInfo> m_MazeInfos1, m_MazeInfos2, m_MazeInfos3;
    std::vector<int> m_ballInitIndex, m_finishIndexs, m_ColDounts;
    std::vector<Vec2> m_ballDeflectionPoint;
    std::vector<Image*> lineImage, m_lightImage;
    std::vector<Node*> m_mapImages;
    int m_ballLevel = 0;
    int currIndex = 0;
    int smallBallIndex = -1, bigBallIndex = -1;
    bool m_IsMove = false;
    Vec2 m_SwipeStart{0};
    bool m_IsSwiped = false;  ///< the gesture under way has moved the ball: it moves it no further
    bool m_IsGateOpen = false;
    std::vector<Layout> m_DataLayouts;  ///< each level's first layout, as the data has it
};

}  // namespace Hollowmere
