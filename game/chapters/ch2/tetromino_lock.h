#pragma once

#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "game/chapters/ch2/tetromino_board.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/drag_base.h"

namespace Hollowmere {

class M2TetrisItem;

/// Pieces dragged from a tray onto a grid, until together they cover the solution's cells. A drop near a cell snaps
/// to it, and one that misses the grid or would stick out at the top or the right goes back to where the piece lay.
/// A tap chooses a piece, and the rotate button, which slides in while one is chosen, turns it. The rules are a
/// `TetrominoBoard`.
///
/// Rows count down from the top and a piece reaches up and to the right of its anchor cell; pieces may overlap. The
/// covered cells, `m_Key`, are those that the pieces' solution places make: data may leave it out, and where it gives
/// it, it must agree. A piece starts in the tray at a negative column and on row 3 or below, where no turn moves it.
class M2TetrisILock : public LockBase {
public:
    static void Describe(Type<M2TetrisILock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int) override {}
    /// A skip lays every piece on its solution place.
    void LockOpen() override;
    void LockReset() override;

    /// The pressed piece comes to the front.
    void PressItem(M2TetrisItem* item);
    /// Every other piece lets go; a tap without a drag flips the piece's own choice.
    void ReleaseItem(M2TetrisItem* item);
    /// A drag chooses the piece.
    void DragBegin(M2TetrisItem* item);
    /// Snaps the piece to the cell it was dropped on, or sends it back.
    void DragEnd(M2TetrisItem* item);
    /// Turns the chosen piece, pushed back inside the grid.
    void RotateBlock();
    /// Slides the rotate button in, tinted for the chosen piece, or out when none is chosen.
    void ShowRoate();
    /// Tints every trigger white.
    void SetLight();

    TetrominoBoard Board() const;
    /// The cells that the pieces on the grid cover, ascending, each as often as it is covered.
    std::vector<int> GetMyKey() const { return Board().Covered(); }
    /// Anchored, in the pieces' parent.
    Vec2 CellPosition(Int2 cell) const { return {m_RPos.x + m_GridSize * cell.x, m_RPos.y - m_GridSize * cell.y}; }

    int m_SizeX = 0, m_SizeY = 0;
    float m_GridSize = 50;
    std::vector<M2TetrisItem*> m_AllItems;
    std::vector<int> m_Key;                                        ///< the covered cells of the solution, ascending
    Vec2 m_RPos{0};                                                ///< where cell (0, 0) lies
    float minX = 0, maxX = 0, minY = 0, maxY = 0;                  ///< the box for a dragged piece's anchor
    float minMoveX = 0, maxMoveX = 0, minMoveY = 0, maxMoveY = 0;  ///< where a drop counts; the top is not consulted
    Image* m_RotationImage = nullptr;                              ///< its child "icon" shows the chosen piece's colour
    std::vector<Color> m_RoateButtonColor;

private:
    void OpenInit() override;
    void CloseInit() override;
    void InitItems();
    /// The solution's cells, from the pieces' solution places.
    std::vector<int> SolutionKey() const;
    void IsLockOpen();
    void SlideRotateButton(float x);

    Node* m_trans = nullptr;  ///< the last pressed piece
    bool m_IsMove = false;    ///< a drag since the last press
};

/// A piece of the tetromino lock: four cell images laid out by its kind and rotation.
class M2TetrisItem : public LockPiece, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Type<M2TetrisItem>& type);

    using LockPiece::Init;
    void Init(M2TetrisILock* lock);
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Lays the cell images out for the current rotation.
    void TetrisPoint();
    /// Grey while chosen.
    void InitColor();
    void SetCancelChoose(bool isChoose);
    void TouchChoose() { SetCancelChoose(!m_IsChoose); }
    bool GetIsChoose() const { return m_IsChoose; }
    /// The next rotation of its kind.
    void RotateBlock();
    /// Lies on that cell, which becomes its place to go back to.
    void SetPoint(Int2 cell);
    /// Back to its last accepted place.
    void InitPoint();
    /// Back to the start cell and rotation, unchosen.
    void ResetPoint();
    /// On its solution place and rotation, unchosen.
    void SetComplete();
    TetrominoBoard::Piece Piece() const { return {m_itemType, m_Roate, {m_PosX, m_PosY}}; }
    TetrominoBoard::Piece Solution() const { return {m_itemType, m_CompleteRoate, {m_CompletePosX, m_CompletePosY}}; }

    int m_PosX = -1, m_PosY = -1;  ///< the anchor cell; negative is the tray
    int m_Size = 50;               ///< the spacing of the cell images
    int m_itemType = 0;            ///< an `EBlockType`
    std::vector<Image*> m_TetrisImage;
    int m_Roate = 0;
    int m_CompletePosX = 0, m_CompletePosY = 0, m_CompleteRoate = 0;

protected:
    const LockBase* Owner() const override { return m_Lock; }
    void Grab(const PointerEvent& eventData) override;
    void Carry(const PointerEvent& eventData) override;
    void Drop() override;

private:
    bool IsPlayable() const { return m_Lock && m_Lock->IsPlayable(); }

    M2TetrisILock* m_Lock = nullptr;
    Int2 m_StartCell{-1};
    int m_InitRoate = 0;
    int m_initPosX = -1, m_initPosY = -1;
    Vec2 m_initPoint{0};
    Vec2 m_point{0};
    std::vector<MyPoint> m_TetrisPoint;
    bool m_IsChoose = false;
    Color m_ItemColor = kWhite;
};

}  // namespace Hollowmere
