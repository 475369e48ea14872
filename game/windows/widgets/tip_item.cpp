/*
 * Fills an entry with a picture, a name and an optional price. Both forms of InitTip set
 * everything anew, so an entry can be used again for something else. They use the image, gold
 * background and texts without a test, relying on the data that Check requires; the button is not
 * among it.
 */
#include "game/windows/widgets/tip_item.h"

#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/windows/extension.h"

namespace Hollowmere {

REGISTER_COMPONENT(TipItem);

void TipItem::Describe(Type<TipItem>& type) {
    type.Field<&TipItem::m_Image>()
        .Field<&TipItem::m_GoldBg>()
        .Field<&TipItem::m_ConsumeText>()
        .Field<&TipItem::m_NameText>()
        .Field<&TipItem::m_Button>()
        .Field<&TipItem::m_NameID>()
        .Operation("RefershName", &TipItem::RefershName)
        .Operation("UnLockTip", &TipItem::UnLockTip);
}

void TipItem::Check(DataCheck& check) const {
    check.Require(m_Image && m_GoldBg && m_ConsumeText && m_NameText,
                  "needs its image, gold background and both texts");
}

void TipItem::InitTip(const SpriteRef& sprite, std::string_view NameID) {
    m_Image->SetSprite(sprite);
    m_ConsumeText->SetText("");
    ShowPrice(false);
    // Kept as a copy, so RefershName can set the name again later without the caller's string.
    m_NameID = std::string(NameID);
    RefershName();
    SetActive(true);
}

void TipItem::InitTip(const SpriteRef& sprite, std::string_view NameID, int Num) {
    // Must come first, since it blanks the price and hides it; the number set before it would be
    // lost.
    InitTip(sprite, NameID);
    m_ConsumeText->SetText(std::to_string(Num));
    ShowPrice(true);
}

void TipItem::RefershName() {
    Extension::SetText(m_NameText, m_NameID);
}

void TipItem::ShowPrice(bool isShown) {
    // The text and its gold background switch together, so neither is left showing alone.
    m_ConsumeText->SetActive(isShown);
    m_GoldBg->SetActive(isShown);
}

}  // namespace Hollowmere
