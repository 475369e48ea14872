/*
 * Finds localised words by id and fills a name into a text. A WordTable searches its own rows,
 * whereas TextWithName takes its text from LanguageManager.
 */
#include "game/data/content/word_table.h"

#include "engine/base/strings.h"
#include "game/data/language_manager.h"
#include "game/data/table_reader.h"

namespace Hollowmere {

WordTable WordTable::Load(std::string_view resource, std::string_view member, std::string_view errorText) {
    return {ReadOptionalTable<LanguageInfo>(resource, member, errorText)};
}

std::string WordTable::GetTipWord(std::string_view ID) const {
    const LanguageInfo* row = FirstRow(rows, &LanguageInfo::ID, ID);
    return row ? row->GetText() : std::string();
}

std::string TextWithName(std::string_view id, std::string_view name) {
    // With the name "Ann", "[name] left" becomes "Ann left".
    return ReplaceAll(LanguageManager::GetText(id), "[name]", name);
}

}  // namespace Hollowmere
