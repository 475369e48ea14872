#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/chapters/ch2/chain_maze.h"
#include "game/framework/locks/maze_lock.h"

namespace Hollowmere {

class APA2C2BallItem;
class OperationItem;

/// One ball of a cable, and the cell it lies in.
class APA2C2BallInfo : public Component {
public:
    static void Describe(Type<APA2C2BallInfo>& type);

    void OnLoaded() override;
    /// The cell it lies in now becomes its start.
    void Init() { m_initIndex = m_gridIndex; }
    void InitGrid() { m_gridIndex = m_initIndex; }
    void Complete() { m_gridIndex = m_completeIndex; }
    Node* GetTrans() const { return GetNode(); }

    Image* m_image = nullptr;
    int m_gridIndex = 0;      ///< where it starts, in the data
    int m_initIndex = 0;      ///< where it starts, once the cables are laid
    int m_completeIndex = 0;  ///< where it lies when the lock is solved
};

/// The back room's tangled cables: four chains of balls in a walled grid, each dragged by either end a cell at a time,
/// the rest following like a snake, until every chain has its two ends on its two end cells, either way round. The
/// rules are `ChainMaze`; the base's grid gives the walls, and its marker is a clip fixed to the board.
class APA2C2BallLock : public LockMazeBase {
public:
    static constexpr int kChains = 4;
    static constexpr float kStepSeconds = 0.1f;

    static void Describe(Type<APA2C2BallLock>& type);

    void Check(DataCheck& check) const override;
    void Open() override;
    /// The cables are dragged; the base's step buttons are not used.
    void Btn_TriggerClick(int) override {}
    /// Also cancels a step under way, so that the next drag moves again.
    void LockReset() override;
    /// A skip lays every ball on its solved cell first.
    void LockOpen() override;

    void DragBegin(const APA2C2BallItem& item, int index);
    /// `movement` is in the board's units.
    void DragMove(const APA2C2BallItem& item, int index, Vec2 movement);
    void DragEnd(const APA2C2BallItem& item, int index);

    /// The cables as they lie, with their end cells and the walls.
    ChainMaze Puzzle() const;
    const std::vector<APA2C2BallInfo*>& Chain(int chain) const { return bodyList[chain]; }
    bool IsMoving() const { return m_isMove; }
    /// The ball that a move drags, and the way from its cell to the one it is dragged into; nothing when refused.
    std::optional<std::pair<const Node*, Vec2>> Pull(const ChainMaze::Move& move) const;
    /// The cell nearest to a point of the board, or -1 beyond its columns and above its first row.
    int CellUnder(Vec2 point) const;

    std::vector<APA2C2BallInfo*> bodyList1, bodyList2, bodyList3, bodyList4;
    std::vector<APA2C2BallItem*> m_headBall, m_tailBall;
    std::vector<int> m_HeadIndex, m_TailIndex;
    std::vector<Node*> m_HeadImage, m_TailImage;  ///< what spins at each end of a cable in place
    Vec2 m_minVector{-9999}, m_maxVector{9999};   ///< where a dragged ball may go
    Image* m_TipsImage = nullptr;
    std::vector<OperationItem*> m_TipsItem;  ///< the hint picture shows until all of these are done

protected:
    void CloseInit() override;

private:
    std::array<const std::vector<APA2C2BallInfo*>*, kChains> SceneLists() const;
    void InitBall();
    void SetTips() const;
    APA2C2BallInfo* Grabbed(const APA2C2BallItem& item, int index) const;
    void MoveAnim(int index, bool isHead, int target);
    /// Spins the cables in place, and opens once enough are.
    void AutoRoate();
    /// Every tween of the cables and their ends ends where it stands, with no callback.
    void StopChains();
    void PutBall(APA2C2BallInfo* ball) const;

    std::array<std::vector<APA2C2BallInfo*>, kChains> bodyList;
    bool m_isMove = false;
    Vec2 m_dragPoint{0};  ///< where the finger holds the dragged ball
};

/// The handle on a cable's end ball, which hands its drags to the lock.
class APA2C2BallItem : public Component, public DragHandler {
public:
    static void Describe(Type<APA2C2BallItem>& type);

    void Init(APA2C2BallLock* lock, int index);
    void InitPoint() const { GetNode()->SetAnchoredPosition(m_initPoint); }
    bool IsHead() const { return m_itemkey == 0; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// A close-up shut under the player's hand lets the ball go.
    void OnDisable() override;

    APA2C2BallLock* m_Lock = nullptr;
    int m_Index = 0;
    int m_itemkey = 0;  ///< 0 on a cable's first ball, anything else on its last
    Vec2 m_initPoint{0};

private:
    bool m_IsHeld = false;
};

/// A length of cable drawn between two balls, kept between them as they move.
class APA2C2BallLine : public Component {
public:
    static void Describe(Type<APA2C2BallLine>& type);

    void OnCreate() override;
    void OnLateUpdate() override;
    /// Only once an end has moved.
    double SecondsUntilDue() const override;
    void Follow();

    Node* Point1 = nullptr;
    Node* Point2 = nullptr;
    Node* Line = nullptr;
    float lineWidth = 15;

private:
    /// Where the ends were when the line last followed them; none before it first did.
    std::optional<std::array<Vec2, 2>> m_Followed;
};

}  // namespace Hollowmere
