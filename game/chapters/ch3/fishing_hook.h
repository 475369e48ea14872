#pragma once

#include "engine/physics/collider.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/game_over_panel.h"

namespace Hollowmere {

/// The hook's swing, throw and haul, in the plane of the hook's parent, whose centre is (0, 0). Rotation 0 hangs the
/// hook straight down from its pivot; a throw goes the way the hook points.
struct HookSwing {
    enum class Phase { kSwinging, kOut, kBack };
    enum class Turn { kLeft, kRight };
    /// Two scene units a second, however fast the throw went out.
    static constexpr float kBackSpeed = 200;
    /// Within this of its start the hook is home.
    static constexpr float kArrival = 10;
    /// The swing turns round past this angle to either side of the horizontal.
    static constexpr float kEdgeDegrees = 20;

    /// What a step ended in.
    enum class Step { kNothing, kLeftArea, kArrived };

    /// False while a throw is under way.
    bool Throw();
    Step Advance(float seconds);
    /// Coming back, from wherever it is.
    void Haul() {
        if (phase == Phase::kOut) phase = Phase::kBack;
    }
    /// Home at once, swinging.
    void Rest();
    /// Between the hook's downward direction and the x axis: 90 hanging, 0 and 180 level.
    float Angle() const;
    bool IsOut() const { return phase != Phase::kSwinging; }

    Vec2 pivot, hook;
    float rotation = 0;
    Turn turn = Turn::kLeft;
    float angleSpeed = -60;  ///< degrees a second; negative is clockwise for `Turn::kRight`
    float moveSpeed = 600;
    Vec2 halfArea{568, 320};
    Phase phase = Phase::kSwinging;
    Vec2 start;

private:
    Vec2 Down() const;
    void Swing(float seconds);
    bool IsOutside() const;
};

class FishhookPlayer;

/// Something the hook can catch.
class PropScript : public GameBase {
public:
    enum class PropType { None, PropTypeAquaPlant, PropTypeIronIngot };

    static void Describe(Type<PropScript>& type);

    void Init(PropType type) { nowType = type; }
    void UseProp() {}
    void OnCreate() override;
    /// The ingot spins as it goes.
    void OnUpdate() override;

    PropType nowType = PropType::None;
    bool m_IsLeft = false;  ///< it came in at the left
    Image* m_Image = nullptr;
    float m_RotateSpeed = 100;

private:
    UnshownTime m_UnshownSpin;  ///< of turning
};

/// The fishing side game: a hook swings from a pier, a tap throws it, and whatever it touches on the way out it hauls
/// in. The ingot that crosses along the bottom opens it; four throws without it end the game.
class APGoFishingLock : public LockBase {
public:
    static constexpr int kThrows = 4;

    static void Describe(Type<APGoFishingLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    void OnUpdate() override;
    /// Any trigger throws the hook.
    void Btn_TriggerClick(int index) override;
    /// Also calls back a hook that is out.
    void LockOpen() override;
    void LockReset() override;

    void UpdateCount();
    void ShowGameOver();
    /// The game-over panel's restart, free.
    void ReseatGame();
    /// The game-over panel's skip, for `m_SkipGold`.
    void SkipGame();
    /// The hook is home; `caught` is what it brought, if anything.
    void HookHome(PropScript* caught);

    int Throws() const { return m_FishingCount; }
    FishhookPlayer* Hook() const { return m_fishhookPlayer; }

private:
    void CloseInit() override;
    void CrateFish();
    void CreateIronIngot();

    FishhookPlayer* m_fishhookPlayer = nullptr;
    std::vector<PropScript*> m_propScripts;  ///< two kinds of clutter to copy, and the ingot
    Node* m_FishParentTrans = nullptr;
    float m_FishMaxInterval = 5;
    double m_FishUpdateTime = 0;
    Node* m_GameOver = nullptr;
    Text* m_CountText = nullptr;
    int m_FishingCount = kThrows;
    int m_SkipGold = GameOverPanel::kSkipGold;
    GameOverPanel m_Over{*this, m_GameOver};
};

/// The hook, on a node with a trigger collider, beside its pivot and its line in one parent.
class FishhookPlayer : public GameBase, public TriggerListener {
public:
    static void Describe(Type<FishhookPlayer>& type);

    void Check(DataCheck& check) const override;
    void OnLoaded() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    /// Throws the hook, unless it is out.
    void StartGame();
    /// Back at the start and swinging, with nothing on the hook.
    void PlayStateRest();
    void RestMoveSpeed() { moveSpeed = startSpeed; }
    void BoomFire() {}
    void ComputeSpeed() {}

    bool IsOut() const { return m_Swing.IsOut(); }
    const HookSwing& Swing() const { return m_Swing; }
    PropScript* Carried() const { return chidrenObj; }

    Node* startTrans = nullptr;
    Node* m_fishhookTrans = nullptr;
    HookSwing::Turn nowDir = HookSwing::Turn::kLeft;
    float angleSpeed = -60;
    float moveSpeed = 600;
    float startSpeed = 0;
    Image* lineRenderer = nullptr;  ///< hangs from the pivot: its pivot is at its top
    PropScript* chidrenObj = nullptr;
    APGoFishingLock* m_lock = nullptr;

private:
    void DropCarried();
    void ShowLine() const;
    void Pose() const;

    HookSwing m_Swing;
    UnshownTime m_UnshownSwing;  ///< of swinging
};

}  // namespace Hollowmere
