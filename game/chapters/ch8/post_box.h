#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

class PlayFrameBySprites;

/// The box on the bus stop's post. Once the wrench has been used on it, the bolt head inside runs up and down; a tap
/// sends the wrench to it, and the wrench fits only while the head's height is within `m_Interval` below
/// `m_Correct`, both ends included. Too high and the wrench falls short, too low and it slips; either way it comes
/// back and the head runs again. A fit turns the bolt and opens the box, with input held until the box is open.
class C8BBoxLock : public LockBase {
public:
    static constexpr char kWrenchKey[] = "UseQNW_7GJZ_Wrenches2";
    static constexpr float kLowest = -76;
    static constexpr float kHighest = 47;
    static constexpr float kRunSeconds = 0.7f;
    static constexpr float kShortBy = 80;
    static constexpr float kReachSeconds = 1;
    static constexpr float kSlipDegrees = 5;
    static constexpr float kSlipSeconds = 0.5f;
    static constexpr float kTurnDegrees = 1080;
    static constexpr float kTurnSeconds = 3;
    static constexpr char kTurnSound[] = "ScrewWrench";

    /// How a tap at a height turns out.
    enum class Fit { Short, Fits, Over };

    static void Describe(Type<C8BBoxLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    void Open() override;
    void Btn_TriggerClick(int index) override;
    void LockOpen() override;
    /// Sets the bolt head running and lets the player tap.
    void BeginGame();

    Fit FitAt(float height) const;
    bool IsRunning() const { return m_WrenchSeq.IsPlaying(); }
    /// From the fit to the end of the turn.
    bool IsTurning() const { return m_IsTurning; }

    Image* m_ComponentImage = nullptr;
    PlayFrameBySprites* m_ComponentSprite = nullptr;
    Node* m_WrenchTrans = nullptr;
    Node* m_RotateWrenchTrans = nullptr;
    Vec2 m_WrenchMovePoint;
    float m_Correct = -30;
    float m_Interval = 5;

private:
    void HoldStill();
    void AutoMove();

    Vec2 m_WrenchPoint;
    float m_WrenchAngle = 0;
    Sequence m_WrenchSeq, m_TryWrenchSeq;
    bool m_IsTurning = false;
};

}  // namespace Hollowmere
