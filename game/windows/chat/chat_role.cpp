/*
 * Fades a portrait in and widens a name plate to fit the name, then greys or hides the portrait
 * and shuts the plate. Showing and clearing both first kill the tweens running on the two, so the
 * latest call decides how they end up.
 */
#include "game/windows/chat/chat_role.h"

#include "engine/assets/assets.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Hollowmere {

REGISTER_COMPONENT(ChatRole);

void ChatRole::Describe(Type<ChatRole>& type) {
    type.Field<&ChatRole::m_RoleImage>()
        .Field<&ChatRole::m_RoleName>()
        .Field<&ChatRole::m_NameBgTrans>()
        .Operation("ShowRole", &ChatRole::ShowRole)
        .Operation("ClearObj", &ChatRole::ClearObj);
}

void ChatRole::StopTweens() const {
    Tweens::Kill(m_RoleImage);
    Tweens::Kill(m_NameBgTrans);
}

void ChatRole::ShowRole(const std::string& roleID, const std::string& name) {
    if (roleID.empty()) return ClearObj(true);
    StopTweens();
    // The exchange stores the new id while comparing the old one, so a role that speaks again
    // keeps its sprite and is only lit again.
    if (std::exchange(m_RoleId, roleID) != roleID) {
        const SpriteRef portrait = Assets::FindSprite(roleID);
        if (!portrait) return;
        m_RoleImage->SetSprite(portrait);
        m_RoleImage->SetNativeSize();
    }
    Tweens::Recolor(m_RoleImage, kWhite, 0.5f);
    m_RoleName->SetText(name);
    // The 40 is room around the text: a name 120 wide gives a plate 160 wide.
    Tweens::Size(m_NameBgTrans, {m_RoleName->PreferredWidth() + 40, m_NameBgTrans->Size().y}, 0.25f);
}

void ChatRole::ClearObj(bool isRemove) {
    StopTweens();
    if (isRemove) {
        m_RoleId.clear();
        m_RoleImage->SetAlpha(0);
    } else if (!m_RoleId.empty()) {
        // Skipped when no role is set, since this opaque grey would bring a hidden portrait back
        // into view.
        Tweens::Recolor(m_RoleImage, {.5f, .5f, .5f, 1}, 0.5f);
    }
    m_RoleName->SetText("");
    m_NameBgTrans->SetSize({0, m_NameBgTrans->Size().y});
}

}  // namespace Hollowmere
