#pragma once

#include "game/data/language_info.h"
#include "game/data/table.h"

namespace Hollowmere {

class Config_LanguageData {
public:
    /// Throws `TableError` for a repeated or missing id.
    static Config_LanguageData Create(std::string_view resourceName);

    const LanguageInfo* GetLanguageInfoById(std::string_view id) const { return m_Dic.Find(languageText, id); }
    /// Logs an error and gives the empty text for an id without a row.
    std::string GetLanguageById(std::string_view id, int nowLanguage) const;

    std::vector<LanguageInfo> languageText;

private:
    RowIndex<std::string> m_Dic;
};

/// Chooses the language at the first start and turns language ids into texts.
class LanguageManager {
public:
    static LanguageManager& Instance();
    static std::string GetText(std::string_view id) { return Instance().GetLanguageText(id); }
    /// The `LanguageCode` that suits the system's language.
    static int GetNowLanguage();
    /// Has the engine draw the characters that Chinese and Japanese share as the current language writes them.
    static void ChooseGlyphForms();

    void Init();
    /// The id itself when it has no text in the current language.
    std::string GetLanguageText(std::string_view id) const;
    /// The same with each written-out escape of the ideographic space replaced by that space.
    std::string GetLanguageTextEscape(std::string_view id) const;

    Config_LanguageData m_Data;
};

}  // namespace Hollowmere
