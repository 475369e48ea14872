#pragma once

#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The heat that one stop of the pointer gives: 11, burning, past 55 degrees either way; otherwise 10 within a few
/// degrees of the target and less the further off, with `power` degrees a step.
int BarbecueHeat(float angle, float target, int power);

/// The barbecue on the corner: the raw skewers are laid on the grill, then a pointer swings and is stopped, three
/// stages over, each needing exactly 10 of heat; more burns them and sends the player back to the raw skewers.
/// The HUD offers a skip and says how it is played while a swing stage is under way.
class M3SBBQLock : public LockBase {
public:
    enum class SwingDir { NONE, RIGHT, LEFT };
    enum class RoastState { RoastNoNe, RoastRaw, RoastBarbecue };
    enum class MeatState { MeatRaw, MeatRipe, MeatPlaster };

    static void Describe(Type<M3SBBQLock>& type);

    void Check(DataCheck& check) const override;
    void Open() override;
    void Close() override;
    /// Whatever was under way stops: the swing, the gauge, the HUD's buttons, and the blocked input.
    void LockOpen() override;
    void OnUpdate() override;

    void OnClickRaw();
    void OnClickRoast();
    void OnClickPointer();

    bool IsSwinging() const { return m_SwingDir != SwingDir::NONE; }
    double SecondsUntilDue() const override { return Time::DueWhile(IsSwinging()); }
    /// The skewers are on the grill, for this round of three stages.
    bool IsLaid() const { return m_RoastState != RoastState::RoastNoNe; }
    int Stage() const { return m_CurrIndex; }
    int Heat() const { return m_Firepower; }
    float Angle() const { return m_CurrentAngle; }
    /// For a test: sets the pointer where the next stop will find it.
    void SetAngle(float degrees) { m_CurrentAngle = degrees; }

    int m_Power = 10;
    std::vector<int> m_Speed = {30, 60, 100};
    int m_MaxAngle = 90;
    std::vector<int> m_CircleAngle = {-20, 20, -40};
    float m_MaxHaemalHeight = 320;
    float m_HaemalHeight = 245;

private:
    void CloseInit() override;
    void ShowSkip();
    void HiedSkip();
    void RawMove(int index);
    void BarbecuePunching(int heat);
    void PunchingAction(MeatState state);
    void PunchingBarbecue(Image* skewer, MeatState state);
    void EndStage(bool isBurnt);
    /// Back to the raw skewers at stage 0, after a burn or a finish that the lock refused.
    void StartOver(bool isBurnt);
    void ThrowSkewers();
    void SetBar(float height) const;

    Image* m_PointerImage = nullptr;
    std::vector<Image*> m_RawImages, m_BarbecueImage;
    Node* m_CircleImage = nullptr;
    Node* m_GridironTrans = nullptr;
    Node* m_FireObject = nullptr;
    Image* m_HaemalImage = nullptr;
    Node* m_RoastObject = nullptr;
    std::vector<SpriteRef> m_BarbecueSprite;
    Node* m_throwTrans = nullptr;
    Node* m_PasteObject = nullptr;
    Image* m_BiginBarbecueButton = nullptr;

    float m_CurrentAngle = 0;
    SwingDir m_SwingDir = SwingDir::NONE;
    int m_turnScale = 1;
    int m_CurrIndex = 0;
    RoastState m_RoastState = RoastState::RoastNoNe;
    std::vector<Vec2> m_BarbecuePoint;
    int m_Firepower = 0;
};

}  // namespace Hollowmere
