/*
 * Blinks an alpha by a timed routine that flips it between opaque and nearly clear. Begin ends any
 * earlier run, notes the present alpha and starts Cycles; a counted run ends through Stop, which
 * puts the alpha back and then reports the end. The subclasses choose how a run starts, who hears
 * of its end, and whether an image or a canvas group carries the alpha.
 */
#include "game/windows/widgets/blink.h"

#include "engine/scene/type.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Hollowmere {
namespace {

constexpr float kNearlyClear = 0.001f;

}  // namespace

void Blinker::Describe(Type<Blinker>& type) {
    type.Field<&Blinker::duration>().Field<&Blinker::blinks>().Operation("Stop", &Blinker::Stop);
}

void Blinker::Begin(bool isEndless) {
    // Must come before the alpha is read: a restart in mid-blink would otherwise keep a
    // half-blinked alpha as the one to restore. The run it replaces reports no end.
    Interrupt();
    if (!GetNode()->IsActiveInTree()) return;
    start_a = Alpha();
    m_IsBlinking = true;
    StartRoutine(this, Cycles(isEndless));
}

Routine Blinker::Cycles(bool isEndless) {
    // At least 1, so the division is sound and an endless run, which may have 0 blinks, still
    // enters the loop. With a duration of 1 and 4 blinks a slice is 0.25 and each half lasts 0.125
    // seconds.
    const int count = std::max(blinks, 1);
    const float slice = duration / static_cast<float>(count);
    for (int countTime = 0; countTime < count; countTime += isEndless ? 0 : 1) {
        for (int half = 0; half < 2; ++half) {
            // Goes by the present alpha, so an opaque image dims first and one that starts clear
            // lights up first.
            SetAlpha(Alpha() > kNearlyClear ? kNearlyClear : 1);
            co_await Wait::Seconds(slice / 2);
        }
    }
    Stop();
}

void Blinker::Stop() {
    Interrupt();
    ReportEnd();
}

void Blinker::Interrupt() {
    // Without a running blink nothing is restored, so a stale start_a can't overwrite an alpha set
    // since.
    if (!std::exchange(m_IsBlinking, false)) return;
    StopRoutines(this);
    SetAlpha(start_a);
}

float Blinker::Alpha() const {
    const Image* image = Get<Image>();
    return image ? image->Alpha() : 1;
}

void Blinker::SetAlpha(float alpha) {
    if (Image* image = Get<Image>()) image->SetAlpha(alpha);
}

REGISTER_COMPONENT(Blink);

void Blink::StartBlink(float seconds, int count, Action onEndAction) {
    duration = seconds;
    blinks = count;
    StartBlink(std::move(onEndAction));
}

void Blink::StartBlink(Action onEndAction) {
    OnEndAction = std::move(onEndAction);
    Begin(false);
}

REGISTER_COMPONENT(ImageBlink);

void ImageBlink::Describe(Type<ImageBlink>& type) {
    type.Extends<Blinker>().Field<&ImageBlink::m_EndCallEvent>().Field<&ImageBlink::m_PlayOnEnable>().Operation(
        "Play", &ImageBlink::Play);
}

void ImageBlink::OnEnable() {
    if (m_PlayOnEnable) Play();
}

REGISTER_COMPONENT(CanvasGroupBlink);

float CanvasGroupBlink::Alpha() const {
    const CanvasGroup* group = Get<CanvasGroup>();
    return group ? group->Alpha() : 1;
}

void CanvasGroupBlink::SetAlpha(float alpha) {
    if (CanvasGroup* group = Get<CanvasGroup>()) group->SetAlpha(alpha);
}

}  // namespace Hollowmere
