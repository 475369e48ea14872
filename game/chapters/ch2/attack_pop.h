#pragma once

#include "engine/animation/figure.h"
#include "engine/animation/particles.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"
#include "game/framework/panel_base.h"

namespace Hollowmere {

/// The pea shooter's close-up. Once the pea is in its planter a crosshair sweeps across the lawn, and each shot that
/// lands while it is on the shambler is a hit, saved at once as the done key followed by the hit's number. The third
/// hit opens it.
class M2SPWR2AttackPop : public LockBase {
public:
    static constexpr int kHits = 3;

    static void Describe(Type<M2SPWR2AttackPop>& type);

    void Check(DataCheck& check) const override;
    void Open() override;
    void Close() override;
    /// Solved or skipped alike, the crosshair stops and goes.
    void LockOpen() override;

    /// Starts the sweeps, once the pea is in and while hits are still wanted.
    void MoveAinAt();
    void UpdateZombie();
    void DoAttack();
    void AttackStart() {}
    void AttackComp();

    /// What the crosshair's collider reports.
    void OnAimEnter();
    void OnAimExit();

    bool IsWalloping() const { return m_IsWalloping; }
    int Hits() const { return m_CompleteIndex; }
    Image* Crosshair() const { return m_AimAtImage; }

private:
    void CloseInit() override;
    void MoveAinAtX();
    void MoveAinAtY();
    void StopSweeps();
    float GraceSeconds() const;

    Figure* m_Pea = nullptr;
    Figure* m_Zombie = nullptr;
    Figure* m_MainZombie = nullptr;
    Particles* m_Bomb = nullptr;
    Image* m_AimAtImage = nullptr;
    std::vector<SpriteRef> m_AimAtSprite;  ///< off the target, on it
    Image* m_ZombieImage = nullptr;
    bool m_IsDirectionX = false, m_IsDirectionY = false;
    bool m_IsWalloping = false;
    int m_CompleteIndex = 0;
    bool m_IsSweeping = false;
    bool m_IsShooting = false;
    int m_AimChanges = 0;  ///< a clear that was put off runs only if the crosshair has not come back since
};

/// On the crosshair, beside its collider: passes on when it comes onto the target and when it leaves.
class M2SPWR2GunsightCubeCollision : public Component, public TriggerListener {
public:
    static void Describe(Type<M2SPWR2GunsightCubeCollision>& type);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    M2SPWR2AttackPop* m_Pop = nullptr;
};

/// Sets both shamblers' look by the number of hits: an arm gone after one, both after two.
void SetZombieType(std::span<Figure* const> zombies, int hits);

/// The garden, where the shambler shows the hits it has taken.
class M2SPWR2Panel : public MPanelBase {
public:
    static void Describe(Type<M2SPWR2Panel>& type);

    void Open() override;
    void UpdateZombie();

private:
    Figure* m_MainZombie = nullptr;
};

}  // namespace Hollowmere
