#pragma once

#include "game/framework/locks/wheel_locks.h"

namespace Hollowmere {

/// A ring of dials in which a tap turns a dial and the one after it, the last one's being the first.
struct CapsuleRing {
    using Move = int;  ///< the dial tapped

    std::vector<Move> Moves() const;
    void Play(Move dial);
    bool IsSolved() const { return notches == goal; }
    auto operator<=>(const CapsuleRing&) const = default;

    std::vector<int> notches, goal;
    int positions = 1;
};

/// The pharmacy's capsule dials: dials that turn clockwise a notch at a time, as `LockRotateBase` turns them, but a tap
/// also turns the dial after the one tapped. The rules are `CapsuleRing`.
class M3PharmacyCapsuleLock : public LockRotateBase {
public:
    static void Describe(Type<M3PharmacyCapsuleLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    CapsuleRing Board() const;
};

}  // namespace Hollowmere
