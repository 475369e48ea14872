/*
 * Collects key presses in `stringList` and judges the entry as soon as it is as long as
 * `needString`. A match opens the lock; anything else goes to `Reject`, which clears the entry,
 * after a red flash if there is a display. Each change of the entry is followed by `UpdataShow`,
 * which copies it to the texts.
 */
#include "game/framework/locks/keypad_lock.h"

#include "engine/base/strings.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr Color kWrongColor{1, 0, 0, 1};
constexpr float kFlashAlpha = 0.5f;
constexpr float kFlashSeconds = 0.2f;
constexpr int kFlashes = 3;

}  // namespace

REGISTER_COMPONENT(LockInputBase);

void LockInputBase::Describe(Type<LockInputBase>& type) {
    type.Extends<LockBase>()
        .Field<&LockInputBase::displayText>()
        .Field<&LockInputBase::needString>()
        .Field<&LockInputBase::displayTexts>()
        .Operation("Complete", &LockInputBase::Complete);
}

void LockInputBase::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .AtLeast(m_Triggers, 1)
        .Digits(needString, Count(m_Triggers))
        .AtLeast(displayTexts, displayTexts.empty() ? 0 : Count(needString));
}

void LockInputBase::CloseInit() {
    // Kept here because `Reject` paints the text red and needs this colour to put it back.
    if (displayText) textDefaultColor = displayText->GetColor();
    LockBase::CloseInit();
}

void LockInputBase::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (displayText) displayText->SetAlpha(1);
    switch (index) {
        case kDelete:
            if (!stringList.empty()) stringList.pop_back();
            break;
        case kClear: stringList.clear(); break;
        case kConfirm: break;  // every key is judged below
        default: stringList.push_back(std::to_string(index));
    }
    UpdataShow();
    // With `needString` "407" the third digit decides at once. Confirm after "40" does nothing, as
    // two is less than three.
    if (Count(stringList) >= Count(needString)) IsComplete() ? LockOpen() : Reject();
}

bool LockInputBase::IsComplete() const {
    return Join(stringList, "") == needString;
}

void LockInputBase::Complete() {
    if (IsComplete()) LockOpen();
}

void LockInputBase::Reject() {
    if (!displayText) return ClearEntry();
    // The wrong entry stays until the flash ends; a key pressed meanwhile would add to it and
    // start another flash.
    EnableButtons(false);
    displayText->SetColor(kWrongColor);
    Tweens::Fade(displayText, kFlashAlpha, kFlashSeconds).SetLoops(kFlashes).OnComplete([this] {
        ClearEntry();
        EnableButtons(true);
        displayText->SetColor(textDefaultColor);
    });
}

void LockInputBase::ClearEntry() {
    stringList.clear();
    UpdataShow();
}

void LockInputBase::EnableButtons(bool enabled) const {
    for (const Image* trigger : m_Triggers) {
        if (Button* button = trigger->Get<Button>()) button->SetEnabled(enabled);
    }
}

void LockInputBase::UpdataShow() const {
    if (displayText) displayText->SetText(Join(stringList, ""));
    // Positions past the entry are blanked, so a deleted digit disappears: "40" on three texts
    // gives 4, 0 and nothing.
    for (int i = 0; i < Count(displayTexts); ++i) displayTexts[i]->SetText(InRange(stringList, i) ? stringList[i] : "");
}

}  // namespace Hollowmere
