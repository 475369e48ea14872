/*
 * Reads the day planner's activities, splits their text columns into lists and works out from the
 * done game flags which ones can be used. The usable list holds pointers into the loaded table,
 * and it shows the flags as they stood at the last UpdateScheduleData. A roll writes its results
 * into those same rows, where callers read them through the list. Announcing searches the full
 * table instead, since a newly unlocked activity need not be in the usable list yet.
 */
#include "game/data/content/schedule_manager.h"

#include <array>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "game/data/announcer.h"
#include "game/data/content/word_table.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/data/table_reader.h"

namespace Hollowmere {
namespace {

constexpr std::string_view kTable = "scheduleData";
// The position of a prefix here is the number stored in PropertyState.
constexpr std::array<std::string_view, 4> kAttributePrefixes = {"T_", "L_", "M_", "R_"};
/// By category, then tier.
constexpr int kChanges[4][3] = {{3, 4, 5}, {7, 8, 9}, {-1, -2, -3}, {-3, -4, -5}};

/// The chance of a tier, out of 10.
std::optional<int> Chance(const ScheduleInfo& row, int tier) {
    const std::vector<std::string> chances = Split(row.PlusRandom, ',');
    return InRange(chances, tier) ? ParseInt(chances[tier]) : std::nullopt;
}

void ParseChanges(ScheduleInfo& row) {
    const std::vector<std::string> changes = Split(row.Property, ',');
    row.PropertyState.assign(changes.size(), 0);
    row.PropertyNumber.assign(changes.size(), 0);
    if (changes.size() < 2) return;  // a lone entry stands for "nothing in particular" and is not read

    for (std::size_t i = 0; i < changes.size(); ++i) {
        const std::string_view change = changes[i];
        // "L_3" splits into the prefix "L_", attribute 1, and category 3, so a change needs at
        // least three characters.
        const std::optional<int> category = change.size() > 2 ? ParseInt(change.substr(2)) : std::nullopt;
        if (!category) throw TableError(kTable, fmt::format("row {} has the malformed change \"{}\"", row.ID, change));
        row.PropertyState[i] = std::max(IndexOf(kAttributePrefixes, change.substr(0, 2)), 0);
        row.PropertyNumber[i] = *category;
    }
}

bool IsUnlocked(const ScheduleInfo& row, std::string_view exceptKey = {}) {
    return std::ranges::all_of(Split(row.Condition, ','), [&](const std::string& key) {
        // Keys of at most one character set no condition. The excepted key counts as done whatever
        // its flag says.
        return CharCount(key) <= 1 || key == exceptKey || DataMgr::IsDoGame(key);
    });
}

}  // namespace

void ScheduleData::SetPropertyRandomValue(int index) const {
    if (!InRange(scheduleData, index)) return;
    ScheduleInfo& row = *scheduleData[index];
    // A missing chance counts as 0; when both are missing, every roll falls through to the third
    // tier.
    const int first = Chance(row, 0).value_or(0);
    const int second = Chance(row, 1).value_or(0);

    row.PropertyRandomValue.clear();
    for (const int category : row.PropertyNumber) {
        const int roll = Random::Range(0, 10);
        // With the chances "5,3", rolls below 5 take tier 0, 5 to 7 take tier 1 and the rest tier
        // 2; for category 2 these give -1, -2 and -3.
        const int tier = roll < first ? 0 : roll - first < second ? 1 : 2;
        // An unknown category still adds an entry, so that the values stay in step with the
        // changes.
        row.PropertyRandomValue.push_back(InRange(kChanges, category) ? kChanges[category][tier] : 0);
    }
}

void ScheduleManager::Init() {
    // The old list points into the old rows, so it is emptied before the table is replaced.
    m_UsableScheduleData = {};
    m_ScheduleData = ReadRequiredTable<ScheduleInfo>(kTable, "scheduleData");
    for (ScheduleInfo& row : m_ScheduleData) {
        ParseChanges(row);
        row.Subtitle = Split(row.RandomSubhead, ',');
        if (!Chance(row, 0) || !Chance(row, 1)) LogError("{}: PlusRandom of row {} needs two numbers", kTable, row.ID);
    }
    UpdateScheduleData();
}

void ScheduleManager::UpdateScheduleData() {
    std::vector<ScheduleInfo*>& usable = m_UsableScheduleData.scheduleData;
    usable.clear();
    for (ScheduleInfo& row : m_ScheduleData) {
        if (IsUnlocked(row)) usable.push_back(&row);
    }
    LogInfo("m_ScheduleData.scheduleData.Count{} m_UsableScheduleData.scheduleData.Count{}", m_ScheduleData.size(),
            usable.size());
}

const ScheduleInfo* ScheduleManager::GetScheduleInfoForID(int index) const {
    return InRange(m_UsableScheduleData.scheduleData, index) ? m_UsableScheduleData.scheduleData[index] : nullptr;
}

const ScheduleInfo* ScheduleManager::GetScheduleInfoForCondition(std::string_view condition) const {
    for (const ScheduleInfo& row : m_ScheduleData) {
        if (Contains(row.Condition, condition)) return &row;
    }
    return nullptr;
}

const ScheduleInfo* ScheduleManager::IsUnlockSchedule(std::string_view condition) const {
    const ScheduleInfo* row = GetScheduleInfoForCondition(condition);
    // The key is passed as the exception so that the answer is the same before and after its game
    // flag is saved.
    return row && IsUnlocked(*row, condition) ? row : nullptr;
}

void ScheduleManager::ShowSchedule(std::string_view completeName) const {
    // Every text contains the empty key, which would announce the first row.
    const ScheduleInfo* row = completeName.empty() ? nullptr : IsUnlockSchedule(completeName);
    if (!row || DataMgr::IsDo(row->TitleName)) return;
    GameDataManager::SaveDoMissionData(row->TitleName);
    GetAnnouncer().ShowBanner(LanguageManager::GetText("Title_8"),
                              TextWithName("TitleColor_5", LanguageManager::GetText(row->TitleName)));
}

}  // namespace Hollowmere
