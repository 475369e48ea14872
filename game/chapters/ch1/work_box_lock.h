#pragma once

#include "engine/input/pointer.h"
#include "game/chapters/ch1/groove_board.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The ways out of one cell.
struct MoveWorkBoxInfo {
    enum Way { kUp, kDown, kLeft, kRight, kWays };

    static void Describe(Type<MoveWorkBoxInfo>& type);

    std::vector<bool> m_CanMove = std::vector<bool>(kWays);
};

/// Blocks that are dragged along grooves, a cell at a time, until each stands on its own cell. Trigger i is block i,
/// and the rules are a `GrooveBoard`.
class M1CCWorkBoxLock : public LockBase {
public:
    static void Describe(Type<M1CCWorkBoxLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int) override {}
    void LockReset() override;

    void SetHeld(int index, bool isHeld) const;
    /// `delta` is one drag event's, in screen pixels. `lead` is how far the pointer has drawn ahead of the block's
    /// cell since the press, in canvas units: a block follows the pointer and never runs on before it.
    void OnDrag(int index, Vec2 delta, Vec2 lead);
    Vec2 CellPosition(int index) const { return m_PointTrans[m_MyKey[index]]->CanvasPosition(); }
    bool IsHaveKey(int cell) const;
    /// The cell to which that way leads, or -1 when it is shut.
    int Neighbour(int cell, MoveWorkBoxInfo::Way way) const { return Board().Neighbour(cell, way); }
    GrooveBoard Board() const;

    std::vector<int> m_MyKey, m_Key;  ///< each block's cell, and its goal
    std::vector<MoveWorkBoxInfo> M_BoxInfo;
    std::vector<Node*> m_PointTrans;  ///< the cells, row by row
    int m_Row = 4;                    ///< cells in a row

protected:
    void CloseInit() override;

private:
    void InitKey();

    std::vector<int> m_InitKey;
    bool m_IsMove = false;
};

/// Passes one block's pointer events to its box.
class M1CCWorkBoxItem : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    static void Describe(Type<M1CCWorkBoxItem>& type);

    void Check(DataCheck& check) const override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { SetHeld(false); }
    void OnBeginDrag(const PointerEvent&) override { SetHeld(true); }
    void OnEndDrag(const PointerEvent&) override { SetHeld(false); }
    void OnDrag(const PointerEvent& event) override;

    int m_Index = 0;
    M1CCWorkBoxLock* m_Lock = nullptr;

private:
    void SetHeld(bool isHeld) const;

    Vec2 m_PressedCell{0};
};

}  // namespace Hollowmere
