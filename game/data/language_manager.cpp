/*
 * Turns language ids into texts in the language stored in the settings. Init loads the table,
 * picks a language from the system's locale if none is stored, and sets the glyph forms.
 * GetLanguageText then finds the row through an index by id and takes the column for the current
 * code. The setting store has to be open before Init, or the chosen language is not saved.
 */
#include "game/data/language_manager.h"

#include "engine/base/strings.h"
#include "engine/global.h"
#include "engine/host.h"
#include "engine/text/text_style.h"
#include "game/data/game_data_manager.h"
#include "game/data/table_reader.h"

namespace Hollowmere {

const std::string& LanguageInfo::GetText(int code) const {
    switch (code) {
        case LanguageCode::SimplifiedChinese: return Ch;
        case LanguageCode::Japanese: return Ja;
        case LanguageCode::TraditionalChinese: return Ch_TW;
        default: return En;
    }
}

const std::string& LanguageInfo::GetText() const {
    return GetText(GameDataManager::Language());
}

Config_LanguageData Config_LanguageData::Create(std::string_view resourceName) {
    Config_LanguageData table;
    table.languageText = ReadConfigTable<LanguageInfo>(resourceName, "languageText");
    // The index holds row numbers, so languageText must not be reordered afterwards.
    for (std::size_t i = 0; i < table.languageText.size(); ++i) {
        const std::string& id = table.languageText[i].ID;
        if (id.empty() || !table.m_Dic.Add(id, i)) throw TableError(resourceName, "------>多语言表有相同的ID: " + id);
    }
    return table;
}

std::string Config_LanguageData::GetLanguageById(std::string_view id, int nowLanguage) const {
    if (const LanguageInfo* row = GetLanguageInfoById(id)) return row->GetText(nowLanguage);
    LogError("没找到对应的多语言数据 ID:{}", id);
    return {};
}

LanguageManager& LanguageManager::Instance() {
    return Global<LanguageManager>();
}

int LanguageManager::GetNowLanguage() {
    const std::string locale = ToLower(GetHost().SystemLanguage());
    if (locale.starts_with("ja")) return LanguageCode::Japanese;
    if (!locale.starts_with("zh")) return LanguageCode::English;
    // Tested before the region marks, so "zh-Hans-HK" is simplified. "zh-TW" is traditional, and
    // plain "zh" falls through to simplified.
    if (Contains(locale, "hans")) return LanguageCode::SimplifiedChinese;
    for (const std::string_view mark : {"hant", "tw", "hk", "mo"}) {
        if (Contains(locale, mark)) return LanguageCode::TraditionalChinese;
    }
    return LanguageCode::SimplifiedChinese;
}

void LanguageManager::ChooseGlyphForms() {
    using enum TextLanguage;
    constexpr TextLanguage kByIndex[] = {SimplifiedChinese, English, Japanese, TraditionalChinese};
    SetTextLanguage(kByIndex[GameDataManager::GetLanguageIndex()]);
}

void LanguageManager::Init() {
    m_Data = Config_LanguageData::Create("LanguageText");
    if (GameDataManager::GetSetttingData("Language").empty()) GameDataManager::SetLanguage(GetNowLanguage());
    // Needed when a language was already stored, since SetLanguage does not run in that case.
    ChooseGlyphForms();
}

std::string LanguageManager::GetLanguageText(std::string_view id) const {
    // While the table has no rows, the id is returned without the error that GetLanguageById would
    // log.
    if (m_Data.languageText.empty()) return std::string(id);
    std::string text = m_Data.GetLanguageById(id, GameDataManager::Language());
    return text.empty() ? std::string(id) : text;
}

std::string LanguageManager::GetLanguageTextEscape(std::string_view id) const {
    // The raw string keeps its backslash, so six written characters are replaced by a single one.
    return ReplaceAll(GetLanguageText(id), R"(\u3000)", "\u3000");
}

}  // namespace Hollowmere
