/*
 * Writes the translation of an id into the Text on the same node. RestText does the writing for
 * both components; they differ only in LookUp.
 */
#include "game/flow/set_text_id.h"

#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "game/data/language_manager.h"

namespace Hollowmere {

REGISTER_COMPONENT(SetTextId);
REGISTER_COMPONENT(SetTextIdEscape);

void SetTextId::Describe(Type<SetTextId>& type) {
    type.Field<&SetTextId::textId>().Operation("RestText", &SetTextId::RestText);
}

void SetTextId::RestText() {
    // A node without a Text is passed over.
    if (Text* text = Get<Text>(); text && !textId.empty()) text->SetText(LookUp());
}

std::string SetTextId::LookUp() const {
    return LanguageManager::GetText(textId);
}

std::string SetTextIdEscape::LookUp() const {
    return LanguageManager::Instance().GetLanguageTextEscape(textId);
}

}  // namespace Hollowmere
