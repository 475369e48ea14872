#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/chapters/ch7/digit_strips.h"
#include "game/chapters/ch7/layouts.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/custom_arrays.h"
#include "game/framework/locks/drag_base.h"

namespace Hollowmere {

class M7PMatchTipsLock;

/// The pavilion's match code box: six strips whose code is the bench's 8 1 9 and the lid's 4 1 6 in an order drawn at
/// every set-up. Code position i takes figure `m_Byte`[i] of those six; the matchsticks' order marks tell which.
///
/// The scene gives, besides the strips: the matchstick figures of each of the first table's three groups in the
/// close-up (`m_NumberObject1`) and on the bench in the pavilion (`m_MainNumberObject1`), and those of the second
/// table's three groups on the lid (`m_NumberObject2`, `m_MainNumberObject2`); only the bench's 8 1 9 and the lid's
/// 4 1 6 are shown. Six strips in `m_Key`.
class M7PMatchPasswordLock : public DrawnStripLock {
public:
    static constexpr int kDigits = 6;
    static constexpr int kGroups = 3;

    static void Describe(Type<M7PMatchPasswordLock>& type);
    void Check(DataCheck& check) const override;

    /// The six figures in their order on the bench and the lid, before the code's order is drawn.
    std::vector<int> GroupDigits() const;

    std::vector<int> m_Group1{Ch7Layouts::kMatchGroup1.begin(), Ch7Layouts::kMatchGroup1.end()};
    std::vector<int> m_Group2{Ch7Layouts::kMatchGroup2.begin(), Ch7Layouts::kMatchGroup2.end()};
    int m_RandomGroup1 = Ch7Layouts::kMatchBenchGroup;
    int m_RandomGroup2 = Ch7Layouts::kMatchLidGroup;
    std::vector<int> m_Byte;  ///< per code position, which of the six figures it takes
    std::vector<Node*> m_NumberObject1, m_MainNumberObject1, m_NumberObject2, m_MainNumberObject2;

protected:
    void RandomKey() override;
};

/// A loose matchstick of the bench, dragged into a gap of the figures. Any loose stick fits any free gap: dropped
/// within the tolerance of one it settles there at the gap's angle; dropped elsewhere it lies where it fell. A fitted
/// stick can be pulled out again until the figures are whole. Each gap is given on one stick, as the place and
/// angle that it takes there.
class M7PMatchStick : public LockPiece {
public:
    static void Describe(Type<M7PMatchStick>& type);

    void SetUp(M7PMatchTipsLock* lock) { m_Lock = lock; }

    Vec2 m_GapPos{0};
    float m_GapRotation = 0;

protected:
    const LockBase* Owner() const override;
    void Grab(const PointerEvent& eventData) override;
    void Carry(const PointerEvent& eventData) override;
    void Drop() override;
    /// Closed under the player's hand, it goes back where it lay.
    void PutBack() override;

private:
    M7PMatchTipsLock* m_Lock = nullptr;
    bool m_IsRefused = false;
};

/// The bench's matchsticks: the figures 8 1 9 with three gaps, and three sticks lying loose. Once every gap holds a
/// stick the figures are whole, the lock opens and the six order marks show under the bench's figures and the lid's:
/// the figure that code position i takes carries mark i. Closing the close-up before that, or the reset, puts the
/// sticks back where they lay. It is set up after the match code box, whose order it reads (and sets that box up
/// first when the scene's order does not).
///
/// The scene gives the match code box (`m_Lock`), per group of the box's first table the loose sticks' images, each
/// with a `M7PMatchStick` (`m_MatchArray`, three lists of which the third is used), the six marks' images, one under
/// each figure on the bench and the lid in the box's order 8 1 9 4 1 6 (`m_ByteImage`), and the mark of each code
/// position, one to six pips (`m_ByteSprite`).
class M7PMatchTipsLock : public LockBase {
public:
    static void Describe(Type<M7PMatchTipsLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    /// Before the close-up goes, loose or fitted sticks go back where they lay, unless the figures are whole.
    void Close() override;
    /// A skip fits every stick in a gap.
    void LockOpen() override;
    void LockReset() override;

    /// A stick was dropped: it settles in a free gap near it, and the last one opens the lock.
    void Fit(M7PMatchStick& stick);
    /// A stick was picked up: it leaves its gap.
    void Unfit(const M7PMatchStick& stick);
    /// Back where it lay at set-up.
    void ReturnStick(const M7PMatchStick& stick) const;
    const std::vector<M7PMatchStick*>& Sticks() const { return m_Sticks; }
    /// The stick in each gap, -1 for none.
    const std::vector<int>& Gaps() const { return m_Gaps; }

    M7PMatchPasswordLock* m_Lock = nullptr;
    std::vector<CustomImageArrays> m_MatchArray;
    std::vector<Vec2> m_InitTrans;
    std::vector<Image*> m_ByteImage;
    std::vector<SpriteRef> m_ByteSprite;

protected:
    void OpenInit() override;
    void CloseInit() override;

private:
    void InitByte();
    void ShowMarks(bool shown) const;
    void PutSticksBack();
    void FitAll();

    std::vector<M7PMatchStick*> m_Sticks;
    std::vector<float> m_InitRotation;
    std::vector<int> m_Gaps;
};

}  // namespace Hollowmere
