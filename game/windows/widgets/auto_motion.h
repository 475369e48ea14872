#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/framework/game_base.h"

// Components that keep their node moving by themselves.

namespace Hollowmere {

/// Fades its image from the present alpha to 1, over and over.
class FadeAuto : public Component {
public:
    static void Describe(Type<FadeAuto>& type);

    void Play();
    void Stop();
    /// Stops, and makes the image invisible.
    void Hide();

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    float m_times = 0;
    Ease ease = Ease::Linear;
    LoopType m_LoopType = LoopType::Restart;
    bool m_PlayOnEnable = true;

private:
    Image* GetImage();

    Image* m_Image = nullptr;
};

/// One leg of a `MoveAuto`.
struct MoveInfo {
    static void Describe(Type<MoveInfo>& type);

    float m_Times = 0;
    Vec2 m_MovePoint{0};
    /// Taken when the leg starts.
    Vec2 m_ScaleVect{1};
    EventTrigger m_BeginCallEvent, m_EndCallEvent;
    float m_WaiteTimes = 0;
};

/// Walks a round of local positions for ever, pausing while hidden.
class MoveAuto : public Component {
public:
    static void Describe(Type<MoveAuto>& type);

    void OnStart() override;
    void OnEnable() override { m_Seq.Play(); }
    void OnDisable() override { m_Seq.Pause(); }

    std::vector<MoveInfo> m_MoveInfo;
    float m_WaiteTimes = 0;
    /// The first fires once; the second after every round.
    EventTrigger m_BeginCallEvent, m_EndCallEvent;

private:
    Node* m_trans = nullptr;
    Sequence m_Seq;
};

enum class RotateMode {
    Add,       ///< by the angle
    Shortest,  ///< to the angle
    Full,      ///< to the angle, however many turns away
};

/// Turns for ever, also while hidden.
class RotateAuto : public Component {
public:
    static void Describe(Type<RotateAuto>& type);

    /// Starts again.
    void Player();
    void Stop() { m_Turn.Kill(); }
    void OnStart() override { Player(); }

    float m_times = 0;
    float angle = -360;
    RotateMode m_RotateMode = RotateMode::Add;
    LoopType m_LoopType = LoopType::Restart;

private:
    Node* m_trans = nullptr;
    Tween m_Turn;
};

enum class CursorDirection { Down, Up, Left, Right, LeftDown, RightDown, None };

/// Turns a picture that points down to point its way, and makes it bounce.
class ComponentCursorMove : public Component {
public:
    static void Describe(Type<ComponentCursorMove>& type);

    void OnCreate() override;
    void OnEnable() override { m_Bounce.PlayForward(); }
    void OnDisable() override { m_Bounce.Pause(); }

    CursorDirection m_Direction = CursorDirection::Down;

private:
    Node* m_Trans = nullptr;
    Tween m_Bounce;
};

}  // namespace Hollowmere
