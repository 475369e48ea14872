/*
 * Splits a condition into a two-character prefix and a number, then tests it or words it for the
 * player. S_ asks for a completed clue, and four other prefixes ask for a least attribute value.
 */
#include "game/windows/chat/answer_condition.h"

#include "engine/base/strings.h"
#include "game/data/content/clue_manager.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"

namespace Hollowmere {

// "T_30" becomes "T_" and "30". A text shorter than two characters leaves the number empty without
// throwing. m_Number reads m_Prefix, so m_Prefix must be declared first.
AnswerCondition::AnswerCondition(std::string_view text)
    : m_Prefix(text.substr(0, 2)), m_Number(text.substr(m_Prefix.size())) {}

const ClueInfo* AnswerCondition::Clue() const {
    const std::optional<int> id = ParseInt(m_Number);
    return m_Prefix == "S_" && id ? ClueManager::Instance().GetClueInfoForId(*id) : nullptr;
}

std::optional<int> AnswerCondition::AttributeValue() const {
    if (m_Prefix == "T_") return GameDataManager::Communication();
    if (m_Prefix == "L_") return GameDataManager::Observe();
    if (m_Prefix == "M_") return GameDataManager::Memory();
    if (m_Prefix == "R_") return GameDataManager::Inference();
    return std::nullopt;
}

// The bound is inclusive: "T_30" is met at 30. An unknown clue, prefix or number ends as not met.
bool AnswerCondition::IsMet() const {
    if (const ClueInfo* clue = Clue()) return DataMgr::IsDo(clue->CompleteName);
    const std::optional<int> value = AttributeValue(), least = ParseInt(m_Number);
    return value && least && *value >= *least;
}

std::string AnswerCondition::Question() const {
    if (m_Prefix == "S_") {
        const ClueInfo* clue = Clue();
        return clue ? ReplaceAll(LanguageManager::GetText("621"), "[num]",
                                 ClueManager::Instance().GetClueWord(clue->Name))
                    : "";
    }
    const std::string attribute = AttributeValue() ? LanguageManager::GetText("Stats_" + m_Prefix.substr(0, 1)) : "";
    return ReplaceAll(ReplaceAll(LanguageManager::GetText("622"), "[num]", attribute), "[number]", m_Number);
}

}  // namespace Hollowmere
