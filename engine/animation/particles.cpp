#include "engine/animation/particles.h"

#include <array>

#include "engine/assets/sprite.h"
#include "engine/base/random.h"
#include "engine/render/draw_list.h"
#include "engine/runtime.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

constexpr int kMaxParticles = 2000;
constexpr float kPrewarmStep = 0.1f;
constexpr float kSwayDegreesPerSecond = 120;
constexpr int kDotCorners = 10;
/// Pictures a second of a stream that names no rate: rain at this rate still reads as rain.
constexpr float kEndlessDrawRate = 20;

float Pick(Vec2 range) {
    return Random::Range(range.x, range.y);
}

Color ColorAt(const std::vector<Color>& colors, float fraction) {
    if (colors.empty()) return kWhite;
    const float place = Clamp01(fraction) * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - static_cast<float>(index));
}

/// A disc of diameter 1 that is solid in its inner half and fades to its rim.
void DrawDot(DrawList& list, const Paint& paint, const Affine& toCanvas, Color color) {
    std::array<Vertex, 1 + 2 * kDotCorners> vertices{Vertex{Vec2(0), Vec2(0), color}};
    std::array<int, 9 * kDotCorners> indices;
    for (int i = 0; i < kDotCorners; ++i) {
        const Vec2 rim = Rotated({0.5f, 0}, 360.f * i / kDotCorners);
        const int inner = 1 + 2 * i, next = 1 + 2 * ((i + 1) % kDotCorners);
        vertices[inner] = {rim * 0.5f, Vec2(0), color};
        vertices[inner + 1] = {rim, Vec2(0), color.WithAlpha(0)};
        std::ranges::copy(std::array{0, inner, next, inner, inner + 1, next + 1, inner, next + 1, next},
                          &indices[9 * i]);
    }
    list.AddMesh(paint, toCanvas, vertices, indices);
}

}  // namespace

REGISTER_COMPONENT(Particles);

void Particles::Describe(Type<Particles>& type) {
    type.Extends<Graphic>()
        .Field("sprites", &Particles::m_Sprites)
        .Field("colors", &Particles::m_Colors)
        .Field("rate", &Particles::m_Rate)
        .Field("burst", &Particles::m_Burst)
        .Field("duration", &Particles::m_Duration)
        .Field("life", &Particles::m_Life)
        .Field("speed", &Particles::m_Speed)
        .Field("direction", &Particles::m_Direction)
        .Field("size", &Particles::m_Size)
        .Field("spin", &Particles::m_Spin)
        .Field("gravity", &Particles::m_Gravity)
        .Field("drag", &Particles::m_Drag)
        .Field("sway", &Particles::m_Sway)
        .Field("grow", &Particles::m_Growth)
        .Field("additive", &Particles::m_IsAdditive)
        .Field("auto", &Particles::m_PlaysWhenShown)
        .Field("prewarm", &Particles::m_Prewarms)
        .Field("drawRate", &Particles::m_DrawRate)
        .Operation("Play", &Particles::Play)
        .Operation("Stop", &Particles::Stop)
        .Operation("Clear", &Particles::Clear);
}

void Particles::Check(DataCheck& check) const {
    check.Require(m_Rate > 0 || m_Burst > 0, "needs a rate or a burst");
    check.Require(m_Life.x > 0 && m_Life.y >= m_Life.x, "life must be a range above 0");
}

void Particles::OnEnable() {
    Graphic::OnEnable();
    if (m_PlaysWhenShown && !IsPlaying()) Play();
}

void Particles::OnDisable() {
    Stop();
    Clear();
    Graphic::OnDisable();
}

void Particles::Play() {
    m_IsEmitting = m_Rate > 0;
    m_EmittedFor = 0;
    if (m_Prewarms) {
        for (float time = 0; time < m_Life.y; time += kPrewarmStep) Step(kPrewarmStep);
    }
    Emit(m_Burst);
    Redraw();
}

void Particles::Clear() {
    m_Particles.clear();
    Redraw();
}

void Particles::OnUpdate() {
    if (!IsPlaying() || Time::Delta() <= 0) return;
    Step(Time::Delta());
    // What streams on for ever, such as rain or snow, is a loop of its own; a burst or a spell is the player's.
    const bool isEndless = m_Rate > 0 && m_Duration <= 0;
    const SlowChanges slow(m_DrawRate > 0 ? m_DrawRate : isEndless ? kEndlessDrawRate : 0);
    Redraw();
}

void Particles::Emit(int count) {
    const Rect area = GetNode()->LocalRect();
    for (; count > 0 && Count() < kMaxParticles; --count) {
        Particle& born = m_Particles.emplace_back();
        born.position = {Pick({area.min.x, area.max.x}), Pick({area.min.y, area.max.y})};
        const float speed = Pick(m_Speed);
        born.velocity = Rotated({speed, 0}, Pick(m_Direction));
        born.size = Pick(m_Size);
        born.spin = Pick(m_Spin);
        born.swayPhase = Pick({0, 360});
        born.angle = born.spin == 0 ? 0 : born.swayPhase;
        born.life = Pick(m_Life);
        born.picture = Random::Range(0, static_cast<int>(m_Sprites.size()));
    }
}

void Particles::Step(float seconds) {
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + m_Gravity * seconds) / (1 + m_Drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!m_IsEmitting) return;
    m_Owed += m_Rate * seconds;
    const int due = static_cast<int>(m_Owed);
    m_Owed -= static_cast<float>(due);
    Emit(due);
    m_EmittedFor += seconds;
    if (m_Duration > 0 && m_EmittedFor >= m_Duration) Stop();
}

void Particles::Draw(const DrawContext& context) const {
    Paint paint{nullptr, GetMaterial(), m_IsAdditive ? Blend::Additive : Blend::Normal, GetNode()->LocalRect()};
    for (const Particle& particle : m_Particles) {
        const float fraction = particle.age / particle.life;
        const Color color = context.color * ColorAt(m_Colors, fraction);
        const Vec2 axis = Rotated({particle.size * Lerp(1.f, m_Growth, fraction), 0}, particle.angle);
        const float sway = m_Sway * std::sin(Radians(particle.swayPhase + particle.age * kSwayDegreesPerSecond));
        const Affine toCanvas = context.toCanvas * Affine{axis, {-axis.y, axis.x}, particle.position + Vec2(sway, 0)};
        const Sprite* sprite = m_Sprites.empty() ? nullptr : m_Sprites[particle.picture].get();
        paint.texture = sprite ? sprite->texture : nullptr;
        if (sprite) {
            context.list.AddQuad(paint, toCanvas, Rect::Around(Vec2(0), sprite->size / sprite->size.x), color);
        } else {
            DrawDot(context.list, paint, toCanvas, color);
        }
    }
}

}  // namespace Engine
