#pragma once

#include "engine/tween/tween.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/drag_base.h"

namespace Hollowmere {

class RockerPart;

/// A joystick whose knob must be walked over a grid, cell by cell.
class LockRockerBase : public LockBase {
public:
    static void Describe(Type<LockRockerBase>& type);

    void Check(DataCheck& check) const override;
    /// The knob is on its way into that cell. The lock may change what happens when it arrives.
    void AddMyKey(int key, const Tween& tweener);

    RockerPart* m_Rocker = nullptr;
    std::string m_Key, m_MyKey;  ///< the cells entered, without the start

protected:
    void OpenInit() override;
    void CloseInit() override;
};

class RockerPart : public LockPiece {
public:
    static void Describe(Type<RockerPart>& type);

    void Init() override;
    void ResetRocker();
    void SetTakesTouches(bool takes) const;
    /// Whether some walk from the knob's cell spells that key.
    bool CanWalk(std::string_view key) const { return CanWalk(key, Cell()); }

    LockRockerBase* m_Lock = nullptr;
    int m_RowCount = 3, m_ColCount = 3;
    int m_OffsetDis = 100;
    int m_NowRowIndex = 1, m_NowColIndex = 1;

protected:
    const LockBase* Owner() const override { return m_Lock; }
    void Grab(const PointerEvent& eventData) override;
    void Carry(const PointerEvent& eventData) override;
    void Drop() override;
    void PutBack() override;

private:
    Int2 Cell() const { return {m_NowColIndex, m_NowRowIndex}; }
    bool IsOnGrid(Int2 cell) const;
    /// The stride is the number of rows, which existing keys rely on.
    int NumberOf(Int2 cell) const { return cell.x + m_RowCount * cell.y; }
    bool CanWalk(std::string_view key, Int2 from) const;
    void SetCell(Int2 cell);
    void CalculateMinMax();
    Tween Snap(float distance);

    Int2 m_DefaultCell{0};
    Vec2 m_DefaultPos{0};
    Vec2 m_RegionPos{0};  ///< of its cell
};

}  // namespace Hollowmere
