/*
 * Fills the letter window from one mail record, choosing between plain text alone and a picture
 * with its own text field.
 */
#include "game/windows/home/window_mail.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/content/mail_manager.h"

namespace Hollowmere {

REGISTER_COMPONENT(Window_Mail);

void Window_Mail::Describe(Type<Window_Mail>& type) {
    type.Extends<WindowBase>()
        .Field<&Window_Mail::m_ContentText>()
        .Field<&Window_Mail::m_ImageContentText>()
        .Field<&Window_Mail::m_Image>()
        .Field<&Window_Mail::m_MailImageSprite>();
}

void Window_Mail::SetContent(const MailInfo& info) {
    // Picture numbers count from one and zero means no picture. With three sprites, 1 to 3 are
    // valid and 3 takes element 2; a 4 is logged and the letter falls back to plain text.
    const bool hasPicture = info.ImageType >= 1 && info.ImageType <= std::ssize(m_MailImageSprite);
    if (!hasPicture && info.ImageType != 0)
        LogError("The mail {} asks for picture {}, which does not exist", info.Content, info.ImageType);

    m_ContentText->SetActive(!hasPicture);
    m_ImageContentText->SetActive(hasPicture);
    m_Image->SetActive(hasPicture);
    (hasPicture ? m_ImageContentText : m_ContentText)->SetText(MailManager::Instance().GetMailWord(info.Content));
    if (!hasPicture) return;
    m_Image->SetSprite(m_MailImageSprite[info.ImageType - 1]);
    m_Image->SetNativeSize();
}

}  // namespace Hollowmere
