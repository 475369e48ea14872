/*
 * Turns pointer events into a press, a repeated hold and a release. A press records its time;
 * OnUpdate measures the hold against it, and SecondsUntilDue tells how long no update is needed.
 * Both test the same conditions and must change together. Hiding the node ends the press without a
 * release event.
 */
#include "game/windows/widgets/repeat_button.h"

#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"

namespace Hollowmere {
namespace {

constexpr std::size_t kReleased = 0, kPressed = 1;

}  // namespace

REGISTER_COMPONENT(RepeatButton);

void RepeatButton::Describe(Type<RepeatButton>& type) {
    using Self = RepeatButton;
    type.Field<&Self::interactable>()
        .Field<&Self::invokeOnce>()
        .Field<&Self::interval>()
        .Field<&Self::onClickDown>()
        .Field<&Self::onPress>()
        .Field<&Self::onRelease>()
        .Field<&Self::isLoosen>()
        .Field<&Self::isTouchImage>()
        .Field<&Self::m_touchImage>()
        .Operation("RemoveAddListener", &Self::RemoveAddListener);
}

void RepeatButton::Check(DataCheck& check) const {
    // More than kPressed means at least two sprites, one for each state.
    check.Require(!isTouchImage || (m_touchImage.size() > kPressed && Get<Image>()),
                  "isTouchImage needs an image and two sprites");
}

void RepeatButton::RemoveAddListener() {
    for (EventTrigger* event : {&onClickDown, &onPress, &onRelease}) event->RemoveListeners();
}

double RepeatButton::SecondsUntilDue() const {
    if (!isPointerDown || !interactable || (invokeOnce && hadInvoke)) return Time::kNeverDue;
    // The time of the press is never moved on, so after the interval the result stays 0 and each
    // frame is due. Pressed at 10 with an interval of 1, it gives about 0.6 at 10.4 and 0 from
    // just after 11.
    return std::max(0., recordTime + interval + Time::kTolerance - Time::Now());
}

void RepeatButton::OnUpdate() {
    if (!isPointerDown || !interactable || (invokeOnce && hadInvoke)) return;
    if (Time::Now() - recordTime <= interval + Time::kTolerance) return;
    // Set before the call: a listener may end the press, which clears this flag. Setting it
    // afterwards would leave it on, and with invokeOnce the next hold would stay silent.
    hadInvoke = true;
    onPress.Invoke();
}

void RepeatButton::OnPointerDown(const PointerEvent& event) {
    // A press is ignored while more than one finger is down.
    if (Input::TouchCount() > 1) return;
    isPointerDown = true;
    recordTime = Time::Now();
    position = event.position;
    onClickDown.Invoke();
    ShowSprite(kPressed);
}

void RepeatButton::OnPointerUp(const PointerEvent& event) {
    // Ends the press before the listeners run, so they find the button already released.
    EndPress();
    position = event.position;
    onRelease.Invoke();
    ShowSprite(kReleased);
}

void RepeatButton::OnPointerExit(const PointerEvent& event) {
    // A mouse also leaves after merely hovering.
    if (isPointerDown && !isLoosen) OnPointerUp(event);
}

void RepeatButton::ShowSprite(std::size_t index) const {
    Image* image = Get<Image>();
    if (isTouchImage && image && index < m_touchImage.size()) image->SetSprite(m_touchImage[index]);
}

}  // namespace Hollowmere
