#include "engine/animation/particles.h"

#include <map>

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

/// A disc that is solid in its inner half and fades to its rim, as a picture: a dot is one quad, which costs a
/// software rasterizer a fifteenth of the triangles of a disc of its own. A pixel's clear border all round keeps the
/// quad's edge from showing.
struct DotPicture {
    static constexpr int kSide = 16;
    static constexpr float kRadius = kSide / 2.f - 1;
    /// Of the quad whose disc has a diameter of 1.
    static constexpr float kQuadSide = kSide / (2 * kRadius);

    /// One copy for each pace of drawing. Streams that share a copy are drawn as one command, which changes wherever
    /// any of them does: a far drift stepped in every other picture of a near one would be drawn again with it in each.
    const TextureRef& For(float drawRate) {
        TextureRef& copy = copies[drawRate];
        if (!copy) copy = Texture::FromPixels(Dot());
        return copy;
    }

    static Bitmap Dot() {
        Bitmap dot({kSide, kSide});
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const float fromMiddle = Length(Vec2(x, y) + .5f - kSide / 2.f);
                const float alpha = Clamp01((kRadius - fromMiddle) / (kRadius / 2));
                dot.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(alpha * 255 + .5f)};
            }
        }
        return dot;
    }

    std::map<float, TextureRef> copies;
};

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
    m_Pace.Reset();
    m_IsEmitting = m_Rate > 0;
    m_EmittedFor = 0;
    if (m_Prewarms) {
        for (float time = 0; time < m_Life.y; time += kPrewarmStep) Step(kPrewarmStep);
    }
    Emit(m_Burst);
    m_Shown = m_Particles;
    Redraw();
}

void Particles::Clear() {
    m_Particles.clear();
    m_Shown.clear();
    Redraw();
}

float Particles::DrawRate() const {
    // What streams on for ever, such as rain or snow, is a loop of its own; a burst or a spell is the player's.
    const bool isEndless = m_Rate > 0 && m_Duration <= 0;
    return m_DrawRate > 0 ? m_DrawRate : isEndless ? kEndlessDrawRate : 0;
}

void Particles::OnUpdate() {
    if (!IsPlaying() || Time::Delta() <= 0) return;
    const float drawRate = DrawRate();
    Step(Time::Delta());
    // Its last flake's end is shown at once.
    if (IsPlaying() && !m_Pace.IsDue(drawRate)) return;
    m_Shown = m_Particles;
    const SlowChanges slow(drawRate);
    Redraw();
}

double Particles::SecondsUntilDue() const {
    return Time::DueWhile(IsPlaying());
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
    const TextureRef& dot = Global<DotPicture>().For(DrawRate());
    for (const Particle& particle : m_Shown) {
        const float fraction = particle.age / particle.life;
        const Color color = context.color * ColorAt(m_Colors, fraction);
        const Vec2 axis = Rotated({particle.size * Lerp(1.f, m_Growth, fraction), 0}, particle.angle);
        const float sway = m_Sway * std::sin(Radians(particle.swayPhase + particle.age * kSwayDegreesPerSecond));
        const Affine toCanvas = context.toCanvas * Affine{axis, {-axis.y, axis.x}, particle.position + Vec2(sway, 0)};
        const Sprite* sprite = m_Sprites.empty() ? nullptr : m_Sprites[particle.picture].get();
        paint.texture = sprite ? sprite->texture : dot;
        context.list.AddQuad(
            paint, toCanvas,
            Rect::Around(Vec2(0), sprite ? sprite->size / sprite->size.x : Vec2(DotPicture::kQuadSide)), color);
    }
}

}  // namespace Engine
