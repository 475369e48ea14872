#pragma once

#include "engine/ui/image.h"
#include "game/chapters/ch2/ring_pairs.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The back-room door: six bolts, each held by the catches of others until they are drawn (`BoltBoard`). Bolt i is
/// trigger i. A free bolt slides out to its `m_MovePoint`; a held one bangs against its catch as far as its
/// `m_FailMovePoint` and back. The door opens when the last bolt is out.
class M2BoltLock : public LockBase {
public:
    static void Describe(Type<M2BoltLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// Skipped, every bolt slides out before the door opens.
    void LockOpen() override;
    /// Every bolt back in, a bolt still moving included.
    void LockReset() override;

    BoltBoard Board() const { return {.drawn = m_MyKey}; }

private:
    void OpenInit() override;
    void CloseInit() override;
    bool IsCanMove(int index) const { return BoltBoard::CanDraw(m_MyKey, index); }
    void Draw(int index);
    void Bang(int index);
    void PushBack(int index);

    std::vector<Image*> m_boltImage;
    std::vector<Vec2> m_MovePoint, m_FailMovePoint;

    std::vector<Vec2> m_InitPoint;
    std::array<bool, BoltBoard::kBolts> m_MyKey{};
    bool m_IsSliding = false;  ///< a skip is drawing every bolt
};

}  // namespace Hollowmere
