#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/chapters/ch2/bell_order.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// Wind bells in the porch, rung in a set order. Each bell swings for a while once rung and cannot be rung again
/// until it rests; the order is judged as each swing ends. The rules are a `BellOrder`.
class M2SPWREarBellLock : public LockBase {
public:
    static void Describe(Type<M2SPWREarBellLock>& type);

    void Check(DataCheck& check) const override;
    /// Rings a resting bell. It counts no tap and plays no trigger sound: the bell has its own.
    void Btn_TriggerClick(int index) override;
    void LockReset() override;

    /// One swing of the bell, with its sound.
    void SmallBellAction(int index);
    /// Cuts every swing short. The bells rest and can be rung again.
    void BellSeqKill();

    const BellOrder& Board() const { return m_Order; }
    const std::vector<Image*>& Bells() const { return m_SmallBellImage; }

private:
    void CloseInit() override;
    void EndSwing(int index);
    /// After a full order that was wrong, every bell swings once.
    void InitLock();
    void StopBell(int index);

    std::string m_Key;  ///< bell numbers in decimal
    std::vector<Image*> m_SmallBellImage;
    std::vector<Tween> m_SmallBellSeq;
    BellOrder m_Order;
};

}  // namespace Hollowmere
