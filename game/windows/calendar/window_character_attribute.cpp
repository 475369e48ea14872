/*
 * Shows four attribute values between an opening and a closing animation, and a speech bubble with
 * a random remark. Open and Close only start their clips; OpenEnd and CloseEnd, registered by
 * name, finish the work by allowing touches and by really closing the window. The bubble is one
 * sequence kept in m_ChatSeq, which is completed before another starts or the window closes.
 */
#include "game/windows/calendar/window_character_attribute.h"

#include "engine/animation/animation_player.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/config_tables.h"
#include "game/data/game_data_manager.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/guide/guide.h"
#include "game/windows/home/window_start.h"

namespace Hollowmere {
namespace {

namespace Data = GameDataManager;

// The order must match that of m_AttributeText, as Open pairs them by index. The getters are
// called at each opening, so the values are current.
constexpr int (*kAttributes[])() = {Data::Communication, Data::Observe, Data::Memory, Data::Inference};
constexpr float kBubbleSeconds = 0.5f, kReadingSeconds = 4;
constexpr float kGuideRadius = 40;

}  // namespace

REGISTER_COMPONENT(Window_CharacterAttribute);

void Window_CharacterAttribute::Describe(Type<Window_CharacterAttribute>& type) {
    using Self = Window_CharacterAttribute;
    type.Extends<WindowBase>()
        .Field<&Self::m_AttributeText>()
        .Field<&Self::m_CloseButton>()
        .Field<&Self::m_ChatId>()
        .Field<&Self::m_Animator>()
        .Field<&Self::m_ChatBg>()
        .Field<&Self::m_ChatText>()
        .Operation("OpenEnd", &Self::OpenEnd)
        .Operation("CloseEnd", &Self::CloseEnd)
        .Operation("OnClickPlayer", &Self::OnClickPlayer)
        .Operation("CloseChat", &Self::CloseChat);
}

void Window_CharacterAttribute::Check(DataCheck& check) const {
    check.Require(Count(m_AttributeText) == Count(kAttributes), "needs a text for each attribute");
    check.Require(m_Animator && m_Animator->HasClip("Open") && m_Animator->HasClip("Close"),
                  "needs the clips Open and Close");
    check.Require(m_ChatBg && m_ChatText && !m_ChatId.empty(), "needs a bubble and remarks");
}

void Window_CharacterAttribute::Open() {
    WindowBase::Open();
    m_Animator->Play("Open");
    for (int i = 0; i < Count(kAttributes); ++i) m_AttributeText[i]->SetText(std::to_string(kAttributes[i]()));
    // Touches stay off until OpenEnd turns them on again.
    SetCanUITouch(false);
}

// Until the second guide is done, a chat runs first, and its callback then points the guide at the
// close button.
void Window_CharacterAttribute::OpenEnd() {
    SetCanUITouch(true);
    if (DataMgr::IsGuide2()) return;
    Window_Chat::StartChat1("D0_034", [this] {
        Guide::Instance().InitClick("0_028", m_CloseButton, kGuideRadius, "PickUpCloseCharacterAttribute", {},
                                    Data::NoviceGuide2, true);
    });
}

// The base Close is left to CloseEnd, since calling it here would not wait for the clip.
void Window_CharacterAttribute::Close() {
    PlayEffect("WindowClose");
    m_Animator->Play("Close");
    m_ChatSeq.Complete();
}

void Window_CharacterAttribute::CloseEnd() {
    WindowBase::Close();
    if (Window_Start* home = Window_Start::FindWindow()) home->GuideArrange();
}

void Window_CharacterAttribute::OnClickPlayer() {
    // Check demands at least one remark, so there is an entry to pick.
    const std::string& id = m_ChatId[Random::Range(0, Count(m_ChatId))];
    // The earlier bubble is finished first, so that two sequences never scale m_ChatBg at once. If
    // the row is missing, the old bubble is therefore already gone.
    CloseChat();
    const ChatText* remark = Data::ConfigChatText().GetChatTextById(id);
    if (!remark) return LogError("The remark {} has no row", id);
    m_ChatText->SetText(remark->GetText());
    // The bubble lasts 0.5 + 4 + 0.5 = 5 seconds.
    m_ChatSeq = Sequence::Create(this)
                    .Append(Tweens::Scale(m_ChatBg, 1.f, kBubbleSeconds).SetEase(Ease::OutBack))
                    .AppendInterval(kReadingSeconds)
                    .Append(Tweens::Scale(m_ChatBg, 0.f, kBubbleSeconds).SetEase(Ease::InBack));
}

void Window_CharacterAttribute::CloseChat() {
    PlayEffect("TouchButton");
    // Completing jumps to the sequence's end, where the bubble's scale is 0.
    m_ChatSeq.Complete();
}

}  // namespace Hollowmere
