/*
 * Passes the code the player typed to the gift-code manager and shows the answer. The button
 * reaches OnGift, which hands over the code together with Receive; that callback answers with a
 * floating message when there is no gift, or with the gold dialog. Receive uses nothing of the
 * window, so the reply does not need it to be open still.
 */
#include "game/windows/gift/window_gift_key.h"

#include "core/sdk/platform.h"
#include "core/sdk/text_tools.h"
#include "core/util/conversions.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "game/flow/ui_root.h"
#include "game/windows/extension.h"
#include "game/windows/hud/window_cw.h"
#include "services/maker/gift/gift_code_manager.h"

namespace Hollowmere {
namespace {

constexpr int kCodeLength = 20;
constexpr int kPublisherCodeLength = 8;
constexpr float kTypingY = 200;
constexpr float kSlideSeconds = 0.3f;

void Receive(const std::optional<::GiftInfo>& gift) {
    if (!gift) return UIRoot::Instance().ShowFloatingText(Extension::ToLanguage("659"));
    // A gift of another type ends here without a message.
    if (gift->propType != "golds") return;
    if (Window_CW* dialog = Window_CW::OpenWindow()) dialog->ShowRewardGold(EngineExtensions::ToInt(gift->value));
}

}  // namespace

REGISTER_COMPONENT(Window_GiftKey);

void Window_GiftKey::Describe(Type<Window_GiftKey>& type) {
    using Gift = Window_GiftKey;
    type.Extends<WindowBase>()
        .Field<&Gift::m_InputField>()
        .Field<&Gift::m_Text>()
        .Field<&Gift::m_bg>()
        .Field<&Gift::m_windowBg>()
        .Operation("ChangeText", &Gift::ChangeText)
        .Operation("EndEdit", &Gift::EndEdit)
        .Operation("Btn_Ok", &Gift::Btn_Ok);
}

std::string Window_GiftKey::Base64Decode(std::string_view message) {
    return V_SDK::Tools::Base64Decode(message);
}

char32_t Window_GiftKey::OnValidateInput(std::string_view, int, char32_t addedChar) {
    LogInfo("===={}", EncodeUtf8({&addedChar, 1}));
    return addedChar;
}

void Window_GiftKey::Init(WindowName name) {
    WindowBase::Init(name);
    m_InputField->SetCharacterLimit(V_SDK::Platform::IsKwz() ? kPublisherCodeLength : kCodeLength);
}

void Window_GiftKey::Open() {
    // The backdrop starts to appear a second after opening and takes one more to reach full alpha.
    Delay(1, [this] { Tweens::Fade(m_bg, 1, 1); });
    WindowBase::Open();
}

void Window_GiftKey::Close() {
    // Back to clear, so that the next Open has something to fade in from.
    m_bg->SetAlpha(0);
    WindowBase::Close();
}

void Window_GiftKey::ChangeText() {
    Tweens::MoveY(m_windowBg, kTypingY, kSlideSeconds);
}
void Window_GiftKey::EndEdit() {
    Tweens::MoveY(m_windowBg, 0, kSlideSeconds);
}

void Window_GiftKey::OnGift() {
    // Lower-cased first, so ABC12 and abc12 are sent as the same code.
    GiftCodeManager::Instance()->GiftExchange(ToLower(m_InputField->GetText()), Receive);
}

}  // namespace Hollowmere
