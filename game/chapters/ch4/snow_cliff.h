#pragma once

#include <array>

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/polyline.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/game_over_panel.h"

namespace Hollowmere {

class M4SnowCliffLock;

/// A foot's crash detector: a trigger collider that the climb switches on for a moment as the foot lands.
class M4SnowHand : public GameBase, public TriggerListener {
public:
    static void Describe(Type<M4SnowHand>& type);

    void OnTriggerEnter(Collider& other) override;

    M4SnowCliffLock* m_Lock = nullptr;
};

/// A climber's leg, drawn from the hip to a boot that the climb moves and bent at the knee away from the body, so that
/// the figure stays whole whatever the step. The hip, the foot and the lines' nodes share one parent.
class M4ClimberLeg : public Component {
public:
    static void Describe(Type<M4ClimberLeg>& type);

    void Check(DataCheck& check) const override;
    void OnLateUpdate() override;
    /// It follows the foot in the frames that move the foot, and asks for none of its own.
    double SecondsUntilDue() const override { return Time::kNeverDue; }

    Node* m_Hip = nullptr;
    Node* m_Foot = nullptr;
    /// Where the leg meets the boot, from the foot's position.
    Vec2 m_Ankle;
    /// Each line is given the hip, the knee and the ankle: an outline under a fill, say.
    std::vector<Polyline*> m_Lines;
    /// The thigh's length, and the shin's.
    float m_Length = 100;
    /// 1 bends the knee out to the right, -1 to the left, while the foot is below the hip.
    float m_Bend = 1;
};

/// The snow cliff: holding the climb button charges the next step and letting go takes it, and the cliff scrolls down
/// under the climber. Touching a hazard just as a foot lands is a fall, after which the climb starts again for free,
/// goes on for one gold or is skipped for four. The top of the cliff opens it.
class M4SnowCliffLock : public LockBase, public TriggerListener {
public:
    static constexpr int kFullCharge = 100;
    static constexpr int kChargeStep = 2;
    /// The least a step climbs, however short the charge.
    static constexpr float kLeastStep = 100;
    /// How long after a foot lands a hazard makes it slip.
    static constexpr float kLandingSeconds = 0.1f;
    static constexpr int kContinueGold = GameOverPanel::kContinueGold;
    static constexpr int kSkipGold = GameOverPanel::kSkipGold;

    static void Describe(Type<M4SnowCliffLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    void OnTriggerStay(Collider& other) override;
    /// The climb takes the whole stage, as a room does: the bag goes while it is open, and its title shows.
    void Open() override;
    void Close() override;
    /// Skipped from the HUD after a fall, also puts the failure panel away; skipped, the cliff stands at its top.
    void LockOpen() override;

    /// One charge step, called for as long as the button is held.
    void OnClickBeginButton();
    void OnClickEndButton();
    /// Tilts the hands one way (0) or the other, and back.
    void ChangeDirection(int direction);
    /// A detector touched a hazard: a fall, while a foot is landing.
    void Crash();
    /// The failure panel's restart, free.
    void ReseatGame();
    void ContinueGame();
    void SkipGame();

    int Charge() const { return m_TouchTime; }
    bool IsLanding() const { return m_IsCrash; }
    /// How far foot `foot` climbs when let go at `charge`: the charge's share of the way from where the charge raised
    /// it to its up point, and never less than the least step.
    float StepHeight(int foot, int charge) const;
    /// Where foot `foot`, raised by `charge`, lands when let go.
    Vec2 LandingPoint(int foot, int charge) const;

    Node* m_TreeImage = nullptr;  ///< the cliff; at (0, 0) the climb has not begun
    std::vector<Node*> m_FootTrans, m_FootUpPoint, m_FootDownPoint;
    std::vector<M4SnowHand*> m_footCrash;
    std::vector<Node*> m_HandDirectionTrans;
    Image* m_LightImage = nullptr;
    Node* m_GameOver = nullptr;
    /// Shown while a charge is held, where the stepping foot would land if let go now.
    Node* m_LandMark = nullptr;
    float m_FootSpeed = 1;
    std::string m_ShowPanelName;  ///< the title shown at each opening

private:
    /// Climbed already, the cliff stands at its top.
    void OpenInit() override;
    void Walk(int foot);
    void SetDetectors(bool on) const;
    /// The landing mark, at the reach of the charge held now.
    void ShowLandMark(bool show) const;
    /// Stops any step and puts both feet at rest, with the cliff at `cliffY`.
    void StandAt(float cliffY);
    /// The cliff's lowest place: its top at the top of the screen.
    float TopOfCliff() const;

    GameOverPanel m_Over{*this, m_GameOver};
    int m_TouchTime = 0;
    bool m_IsTouch = false;
    int m_FootIndex = 0;
    std::array<Sequence, 2> m_FootSeq;
    bool m_IsCrash = false;
    bool m_IsClimbOver = false;
};

}  // namespace Hollowmere
