#pragma once

#include <memory>
#include <vector>

#include "engine/runtime.h"
#include "engine/ui/graphic.h"

namespace Engine {

struct Sprite;

/// Small pictures that are born in the node's rectangle, drift and fade (docs/animation.md).
class Particles : public Graphic {
public:
    static void Describe(Type<Particles>& type);

    /// Emits afresh; particles already flying fly on.
    void Play();
    /// Stops emitting.
    void Stop() { m_IsEmitting = false; }
    void Clear();
    bool IsPlaying() const { return m_IsEmitting || !m_Particles.empty(); }
    int Count() const { return static_cast<int>(m_Particles.size()); }

    void Check(DataCheck& check) const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    /// Nothing flying and nothing to emit: still.
    double SecondsUntilDue() const override;
    void Draw(const DrawContext& context) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        float size, angle, spin, swayPhase, life, age;
        int picture;
    };

    /// Pictures a second that its drift is drawn at; 0 for every frame.
    float DrawRate() const;
    void Emit(int count);
    void Step(float seconds);

    std::vector<std::shared_ptr<const Sprite>> m_Sprites;
    std::vector<Color> m_Colors{kWhite, kWhite.WithAlpha(0)};
    float m_Rate = 0;
    int m_Burst = 0;
    float m_Duration = 0;
    // Each particle draws these from the range x to y.
    Vec2 m_Life{1}, m_Speed{50}, m_Direction{0, 360}, m_Size{12}, m_Spin{0};
    Vec2 m_Gravity{0};
    float m_Drag = 0;
    float m_Sway = 0;
    float m_Growth = 1;
    bool m_IsAdditive = false;
    bool m_PlaysWhenShown = true;
    bool m_Prewarms = false;
    /// Draws a second that the drift needs; 0 draws an endless stream 20 times a second, and anything else every
    /// frame.
    float m_DrawRate = 0;

    std::vector<Particle> m_Particles;
    bool m_IsEmitting = false;
    float m_EmittedFor = 0;
    float m_Owed = 0;
    /// What is drawn: a slow stream keeps its last picture between its own steps, while it moves on in every frame.
    std::vector<Particle> m_Shown;
    SlowPace m_Pace;
};

}  // namespace Engine
