#pragma once

#include "game/framework/lock_base.h"
#include "game/framework/locks/drag_base.h"

namespace Hollowmere {

class JigsawPart;

/// Pieces that are dragged to their places, and may have to be put on the board from the bag first.
class LockJigsawBase : public LockBase {
public:
    static void Describe(Type<LockJigsawBase>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    void Open() override;
    /// Puts the selected bag item on the board, if it is a piece. An item named `m_PartName` alone carries every
    /// piece still off the board: each use lays the next of them, and the last one laid uses it up.
    void Btn_SetPart();
    void ChargeCorrect();
    /// Whether a piece dropped there would lie over another piece's place rather than its own.
    bool IsOtherPlace(const JigsawPart& piece, Vec2 position) const;

    std::vector<JigsawPart*> m_Parts;
    std::string m_PartName;  ///< the bag item of piece n is this and n, from 1, or this alone for all of them
    bool m_NeedSetAll = false;
};

/// A piece saves its place and state under its lock's name and its own.
class JigsawPart : public LockPiece {
public:
    static void Describe(Type<JigsawPart>& type);

    void Init() override;
    void PutOnBoard();
    /// Fits the piece if it lies near enough to its place.
    bool ChargeCorrect();
    bool IsComplete() const { return m_Complete; }
    bool IsOnBoard() const;

    LockJigsawBase* m_Controller = nullptr;
    Vec2 m_RegionPos{0};
    float m_MistakeValue = 10;

protected:
    const LockBase* Owner() const override { return m_Controller; }
    void Carry(const PointerEvent& eventData) override;
    void Drop() override;

private:
    std::string m_KeyName;
    bool m_Complete = false;
};

}  // namespace Hollowmere
