/*
 * Pops up a score and counts it from its old value to a new one, a change at a time.
 * ShowConsciousness queues a value and starts CountUp only if no count is running. CountUp plays
 * the front value and hands over to Leave, which takes it off the queue as the new m_Score and
 * then starts the next count or hides the window. A tap stops CountUp and goes straight to Leave.
 */
#include "game/windows/chat/window_consciousness.h"

#include "engine/render/material.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Hollowmere {
namespace {

// CountUp and Leave both run under this tag, so a value that arrives while the window is leaving
// is only queued.
constexpr char kCounting[] = "Counting";
constexpr float kFadeSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(Window_Consciousness);

void Window_Consciousness::Describe(Type<Window_Consciousness>& type) {
    using Score = Window_Consciousness;
    type.Extends<WindowBase>()
        .Field<&Score::m_ConsciousnessImage>()
        .Field<&Score::m_ConsciousnessText>()
        .Field<&Score::m_ArrowTrans>()
        .Field<&Score::m_Color>()
        .Field<&Score::m_bg>()
        .Operation("Btn_Consciousness", &Score::Btn_Consciousness);
}

void Window_Consciousness::Init(WindowName name) {
    WindowBase::Init(name);
    SetEffect(1);
    m_bg->SetAlpha(0);
}

void Window_Consciousness::SetConsciousness(int consciousness) {
    m_Score = consciousness;
    ShowNumber(consciousness);
}

void Window_Consciousness::ShowConsciousness(int consciousness) {
    m_ConsciousnessList.push_back(consciousness);
    if (!IsRoutineRunning(this, kCounting)) StartRoutine(this, CountUp(), kCounting);
}

Routine Window_Consciousness::CountUp() {
    // With m_Score 30 and the queue 45, 40, the first count rises from 30 to 45 and the second
    // falls from 45 to 40. An empty queue counts from m_Score to itself.
    const int from = m_Score, to = m_ConsciousnessList.empty() ? m_Score : m_ConsciousnessList.front();
    const Color color = to >= from ? m_Color.front() : m_Color.back();
    m_IsLeaving = false;
    ShowNumber(from);
    m_ArrowTrans->GetNode()->SetScale(to >= from ? 1 : -1);
    m_ArrowTrans->SetColor(color);
    m_ConsciousnessText->SetColor(color);
    PlayEffect("WindowOpen");
    Dissolve(0, 1);
    co_await Wait::Seconds(kFadeSeconds);

    Tweens::Fade(m_bg, 1, kFadeSeconds);
    co_await Wait::Seconds(kFadeSeconds);

    PlayEffect("Number");
    Tweens::Value(m_ConsciousnessText, from, to, 1,
                  [this](float value) { ShowNumber(static_cast<int>(std::lround(value))); });
    Tweens::MoveY(m_ArrowTrans, -36, 0.5f).OnComplete([this] {
        Tweens::MoveY(m_ArrowTrans, -40, 0.5f).SetEase(Ease::Linear).SetLoops(kEndless, LoopType::Yoyo);
    });
    // The number takes the first of these 2.5 seconds, so the new value stands still for 1.5.
    co_await Wait::Seconds(2.5f);
    co_await Leave(1);
}

Routine Window_Consciousness::Leave(float pause) {
    m_IsLeaving = true;
    PlayEffect("WindowClose");
    Dissolve(1, kFadeSeconds);
    Tweens::Kill(m_bg);
    Tweens::Fade(m_bg, 0, kFadeSeconds);
    co_await Wait::Seconds(pause);

    Tweens::Kill(m_ArrowTrans->GetNode());
    Tweens::Kill(m_ConsciousnessText);
    // The score is taken from the queue and not from the number on screen, so a tap in mid-count
    // still leaves the full new value.
    if (!m_ConsciousnessList.empty()) {
        m_Score = m_ConsciousnessList.front();
        m_ConsciousnessList.pop_front();
    }
    // Once hidden, the window's picture takes no more taps.
    m_ConsciousnessList.empty() ? SetActive(false) : StartRoutine(this, CountUp(), kCounting);
}

void Window_Consciousness::Btn_Consciousness() {
    if (m_IsLeaving) return;
    // Without this the old CountUp would reach its own Leave and take a second value off the
    // queue.
    StopRoutines(this, kCounting);
    StartRoutine(this, Leave(kFadeSeconds), kCounting);
}

void Window_Consciousness::Close() {
    m_ConsciousnessList.clear();
    for (const Object* target :
         std::initializer_list<const Object*>{m_ConsciousnessImage, m_ConsciousnessText, m_bg, m_ArrowTrans->GetNode()})
        Tweens::Kill(target);
    SetEffect(1);
    m_bg->SetAlpha(0);
    WindowBase::Close();
}

void Window_Consciousness::ShowNumber(int score) {
    m_ConsciousnessText->SetText(std::to_string(score));
}

void Window_Consciousness::Dissolve(float to, float seconds) {
    Tweens::Kill(m_ConsciousnessImage);
    // Starting from m_Effect lets a dissolve that was cut short turn back without a jump.
    Tweens::Value(m_ConsciousnessImage, m_Effect, to, seconds, [this](float factor) { SetEffect(factor); });
}

void Window_Consciousness::SetEffect(float factor) {
    m_Effect = factor;
    if (const MaterialRef& material = m_ConsciousnessImage->GetMaterial()) material->SetFloat("_Factor", factor);
}

}  // namespace Hollowmere
