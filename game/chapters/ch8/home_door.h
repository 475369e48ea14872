#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

class PlayFrameBySprites;

/// The nursery door's steel plate, shot open with the cap pistol. Once the pistol has been used on it, one sight
/// sweeps sideways; a tap stops it and sets the other sweeping up and down, and a second tap fires where the two
/// cross. A shot strictly within `m_Excursion` of the target on both axes opens it; every shot leaves a dent, and the
/// dents go when the close-up opens again. A hit among the first three shots of the chapter's visit is remembered.
class C8HHomeDoorLock : public LockBase {
public:
    static constexpr char kPistolKey[] = "UseQNW_8GJZ_Pistol1";
    static constexpr char kFewShotsKey[] = "M8BulletDoor3";
    static constexpr int kFewShots = 3;
    static constexpr Vec2 kSweep{266, 166};
    static constexpr float kAcrossSeconds = 1;
    static constexpr float kUpDownSeconds = 0.5f;
    static constexpr float kSightFadeSeconds = 1;
    static constexpr Vec2 kHeadNod[2]{{262, -150}, {272, -165}};
    static constexpr float kHeadNodSeconds = 1.5f;
    /// His nod moves a few units a second, by itself: it needs no more pictures than that.
    static constexpr float kHeadNodDrawRate = 10;
    static constexpr char kShotSound[] = "GunFire";

    static void Describe(Type<C8HHomeDoorLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    void Open() override;
    void Btn_TriggerClick(int index) override;
    void LockOpen() override;
    /// Sets the sideways sight sweeping again, from where it stopped, with the other hidden.
    void BigMove();

    /// 0 while the sideways sight sweeps, 1 while the other does.
    int Index() const { return m_Index; }
    int BulletCount() const { return m_BulletCount; }

    std::vector<Image*> m_AimAtImage;  ///< the sideways sight, then the up-and-down one
    Vec2 m_AimAtPoint;
    int m_Excursion = 35;
    Image* m_BulletHoleImage = nullptr;
    Node* m_BulletHoleParent = nullptr;
    Image* m_HeadImage = nullptr;
    PlayFrameBySprites* m_GunImage = nullptr;

private:
    void MoveHand();
    void Fire();
    bool IsOnTarget(Vec2 shot) const;

    Sequence m_BigSeq, m_SmallSeq, m_HeadSeq;
    int m_Index = 0;
    int m_BulletCount = 0;
};

}  // namespace Hollowmere
