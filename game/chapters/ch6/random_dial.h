#pragma once

#include "game/framework/locks/wheel_locks.h"

namespace Hollowmere {

/// The generator room's regulator: dials like any others, whose start is drawn at every set-up, never the target.
/// A reset goes back to that drawn start.
class C6GMechanicalLock : public LockRotateBase {
public:
    static void Describe(Type<C6GMechanicalLock>& type);

    void Check(DataCheck& check) const override;

protected:
    void CloseInit() override;

private:
    void RandomKey();
};

}  // namespace Hollowmere
