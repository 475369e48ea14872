#pragma once

#include <array>
#include <compare>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// A grid of cells, row by row, on which a ball launched from the origin rolls until something stops it. Pieces
/// turn it (quarter-circle bouncers and diagonal mirrors), let it through on one axis only (gates), send it on from
/// the other transfer cell, stop it, or hold keys that it takes on its way. It clears the grid by rolling into the
/// destination from its open side once every key is taken. Directions are 0 up, 1 down, 2 left, 3 right. A tap on a
/// piece turns it, slides it or launches the ball; a run that stops ends the play until the grid is put back.
struct BallGrid {
    enum Type { Null, Origin, Destination, Bounce, Bounce2, Transfer, Obstacle, Obstacle2, Key };
    enum Moving { Fixed, Slides, Turns };
    struct Piece {
        int type = Null;
        int moving = Fixed;
        int cell = 0;
        int direction = 0;  ///< the origin's launch, the destination's open side
        int rotate = 0;
        int maxRotate = 1;
        std::array<int, 2> moveCells{};  ///< the two cells a sliding piece alternates between
        auto operator<=>(const Piece&) const = default;
    };
    /// One step of a run, from the cell the ball stands on.
    struct Step {
        enum Kind { Roll, Bump, Into, Clear, Stop };
        Kind kind = Stop;
        int cell = -1;       ///< where it rolls, bumps against or rolls into
        int direction = -1;  ///< its way on, for a roll
        int jumpedTo = -1;   ///< the transfer cell that it was put on first
        int keyTaken = -1;   ///< the piece taken on the cell it left
    };
    using Move = int;  ///< the cell tapped

    static int Opposite(int direction) { return direction ^ 1; }
    int Neighbour(int cell, int direction) const;
    /// The first piece on the cell, or -1.
    int PieceAt(int cell) const;
    /// The way the ball goes on once in the cell, or -1 where the cell does not let it through.
    int Pass(int direction, int cell) const;
    /// Whether the ball, moving that way, bounces off the cell rather than rolling into it.
    bool IsBarrier(int cell, int direction) const;
    /// The first other transfer piece, or -1.
    int OtherTransfer(int piece) const;
    bool HasAllKeys() const { return keysTaken >= keysWanted; }
    /// The ball stands on `cell`, moving that way: takes the key there or jumps to the other transfer cell, and
    /// says where it goes next.
    Step Advance(int cell, int direction);
    /// Every step of a launch, until the ball stops, clears the grid or comes round again.
    std::vector<Step> Run();

    std::vector<Move> Moves() const;
    void Play(Move cell);
    bool IsSolved() const { return cleared; }
    auto operator<=>(const BallGrid&) const = default;

    int width = 5;   ///< cells in a row
    int height = 5;  ///< rows
    std::vector<Piece> pieces;
    int keysWanted = 0, keysTaken = 0;
    bool isEntrance = false;  ///< between the two halves of a transfer
    bool stopped = false, cleared = false;
};

/// A piece of the rolling ball's grid, on its own image.
class C6GBallInfo : public Component {
public:
    enum BallLockType {
        BallTypeNull,
        BallTypeOrigin,
        BallTypeDestination,
        BallTypeBounce,
        BallTypeBounce2,
        BallTypeTransfer,
        BallTypeObstacle,
        BallTypeObstacle2,
        BallTypeKey
    };
    enum BallMoveType { BallMoveTypeNull, BallMoveTypeMove, BallMoveTypeRotate };

    static void Describe(Type<C6GBallInfo>& type);

    /// Notes the piece as the scene lays it out, and turns its picture to match.
    void Init();
    /// Back as noted, shown at once.
    void ResetInfo();
    /// The picture's angle for a number of quarter turns.
    float Angle() const;
    /// As the scene lays it out, once noted.
    BallGrid::Piece Initial() const;
    BallGrid::Piece Now() const;

    int m_Index = 0;
    int m_Direction = 0;
    BallLockType m_BallType = BallTypeNull;
    BallMoveType m_MoveType = BallMoveTypeNull;
    int m_Rotate = 0;
    int m_MaxRotate = 1;
    std::vector<int> m_MoveIndex;

    Node* m_Trans = nullptr;
    int m_InitIndex = 0, m_InitRotate = 0;
    BallLockType m_InitBallType = BallTypeNull;

private:
    bool m_IsNoted = false;
};

/// The generator room's governor: three grids played in a row, each cleared by the ball. The cells are the triggers,
/// whose anchored positions the ball and pieces take; a tap on a piece's cell plays it. A stopped run waits for the
/// reset, which puts back the grid being played.
class C6GBallLock : public LockBase {
public:
    static constexpr int kLevels = 3;

    static void Describe(Type<C6GBallLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int cell) override;
    /// Ends a run or a move under way, with every piece on the cell and turn its state gives.
    void LockOpen() override;
    /// Puts back the grid being played, ending any run or move under way first. Ignored while a grid clears.
    void LockReset() override;

    /// The grid being played, as it stands.
    BallGrid Board() const;
    /// Each grid as the scene lays it out.
    std::vector<std::pair<std::string, BallGrid>> Deals() const;
    int Level() const { return m_LockIndex; }
    bool IsMoving() const { return m_IsMove; }
    const std::vector<C6GBallInfo*>& Pieces() const { return PiecesOf(m_LockIndex); }
    Vec2 CellPosition(int cell) const;

    int m_Row = 5;     ///< cells in a row
    int m_Column = 5;  ///< rows
    std::vector<C6GBallInfo*> m_BallInfo1, m_BallInfo2, m_BallInfo3;
    std::vector<Image*> m_BallTrans, m_LockImage, m_Customs;
    std::vector<int> m_LockCount;
    float m_Speed = 0.3f;

protected:
    /// Solved, the last grid shows as laid out, unlocked, with its ball in the goal.
    void OpenInit() override;

private:
    void CloseInit() override;
    void InitLock();
    /// Only the grid in play shows its pieces and its ball, since the grids share their cells.
    void ShowGrid(int level) const;
    void EnterPoint(int cell, int direction);
    void AutonMove(int cell, int direction);
    void PxMove(int cell);
    void CustomsClearance();
    void StopAll();
    void PlacePieces() const;
    Image* Ball() const { return m_BallTrans[std::min(m_LockIndex, kLevels - 1)]; }
    const std::vector<C6GBallInfo*>& PiecesOf(int level) const;
    BallGrid GridOf(int level, bool asLaidOut) const;

    int m_LockIndex = 0;
    int m_BallIndex = 0, m_DestinationIndex = 0;
    int m_UseLockCount = 0;
    bool m_IsEntrance = false;
    bool m_IsMove = false;
    bool m_IsStopped = false;
    bool m_IsClearing = false;
};

}  // namespace Hollowmere
