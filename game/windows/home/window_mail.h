#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "game/windows/window_base.h"

namespace Hollowmere {

struct MailInfo;

/// A letter, smoothed out to be read.
class Window_Mail : public Window<Window_Mail, WindowName::Window_Mail> {
public:
    static void Describe(Type<Window_Mail>& type);

    void SetContent(const MailInfo& info);

private:
    Text* m_ContentText = nullptr;
    Text* m_ImageContentText = nullptr;  ///< leaves room for the picture
    Image* m_Image = nullptr;
    std::vector<SpriteRef> m_MailImageSprite;
};

}  // namespace Hollowmere
