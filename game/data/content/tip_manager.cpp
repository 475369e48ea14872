/*
 * Keeps the hint tables and the player's list of bought hints, which Init reads from a save file
 * and each new purchase writes back whole. A purchase goes through AddUnLock: the record is stored
 * and saved, a flag is set if the hint has a price, the hints it closes get their keys saved as
 * done, and the chapter's records are put in table order. Init has to come first, since it also
 * supplies the file name for the later saves.
 */
#include "game/data/content/tip_manager.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "game/data/data_mgr.h"
#include "game/data/save_file.h"
#include "game/data/table_reader.h"

namespace Hollowmere {
namespace {

std::optional<int> ChapterOf(std::string_view id) {
    // "3_12" gives 3. An id without an underscore is parsed whole.
    return ParseInt(id.substr(0, id.find('_')));
}

}  // namespace

int TipsInfo::GetMissionId() const {
    return ChapterOf(ID).value_or(0);
}

void TipData::RemoveTipInfoByID(std::string_view id) {
    // Erasing shifts the later rows, so pointers to hints obtained earlier must not be used
    // afterwards.
    if (const auto row = std::ranges::find(tipConfig, id, &TipsInfo::ID); row != tipConfig.end()) tipConfig.erase(row);
}

void TipManager::Init(std::string_view tipConfigName, std::string_view tipwordName, std::string_view saveName) {
    m_SaveName = saveName;
    m_TipData = {ReadOptionalTable<TipsInfo>(tipConfigName, "tipConfig", "提示配置文件错误!")};
    m_GameTips = FileManager::ParseSaveFile<std::vector<AlreadyBuyTip>>(saveName, FileManager::ReadFile(saveName));
    m_Tipsword = WordTable::Load(tipwordName, "tipsword");
    m_NeedSkipTip = {ReadOptionalTable<SkipTip>("NeedSkipTip", "needSkipTip", "配置文件错误!")};
}

std::vector<const TipsInfo*> TipManager::GetNowMissionAllTipsInfo(int mission) const {
    std::vector<const TipsInfo*> hints;
    for (const TipsInfo& hint : m_TipData.tipConfig) {
        if (hint.GetMissionId() == mission) hints.push_back(&hint);
    }
    return hints;
}

bool TipManager::IsCurrMisson(std::string_view ID) const {
    const TipsInfo* hint = GetTipInfoByID(ID);
    if (!hint) return false;
    const std::vector<std::string> stretch = Split(hint->InScene, ',');
    // A hint without both ends of a stretch applies at any time.
    return stretch.size() < 2 || (DataMgr::IsDo(stretch[0]) && !DataMgr::IsDo(stretch[1]));
}

bool TipManager::AddUnLock(std::string_view ID, int nowMission) {
    if (ID.empty()) return false;
    // A repeated purchase counts as a success but adds no record and writes nothing.
    if (IsUnLock(ID)) {
        LogError("=====当前提示已经购买过了:{}======", ID);
        return true;
    }
    m_GameTips.push_back({std::string(ID)});
    // The file is written before the sorting below, so a new order reaches it only with a later
    // save.
    FileManager::SaveFile(m_SaveName, m_GameTips);

    if (const TipsInfo* hint = GetTipInfoByID(ID); hint && hint->UseGold > 0) DataMgr::SaveDo("BuyTip");
    AnswerClosedTips(ID);
    SortGameTips(nowMission);
    return true;
}

// The answered hints' keys are saved as real progress.
void TipManager::AnswerClosedTips(std::string_view ID) const {
    for (const SkipTip& rule : m_NeedSkipTip.needSkipTip) {
        if (rule.ID != ID) continue;
        for (const std::string& closedId : Split(rule.CloseTips, ',')) {
            // Hints that were already bought, or are not in the table, are passed over and their
            // keys left alone.
            const TipsInfo* closed = closedId.empty() || IsUnLock(closedId) ? nullptr : GetTipInfoByID(closedId);
            if (!closed) continue;
            for (const std::string& key : Split(closed->Condition, ',')) DataMgr::SaveDo(key);
        }
    }
}

// Sorts copies of the chapter's records and puts them back into the places those records held, so
// other chapters' records do not move. For chapter 2, the list 2_3, 1_1, 2_1 becomes 2_1, 1_1, 2_3
// if the table has 2_1 first.
void TipManager::SortGameTips(int nowMission) {
    std::vector<AlreadyBuyTip*> places;
    std::vector<AlreadyBuyTip> records;
    for (AlreadyBuyTip& record : m_GameTips) {
        if (ChapterOf(record.ID) != nowMission || !GetTipInfoByID(record.ID)) continue;
        places.push_back(&record);
        records.push_back(record);
    }
    // The rows stand in one list, so the order of their addresses is the table's.
    std::ranges::stable_sort(records, {}, [this](const AlreadyBuyTip& record) { return GetTipInfoByID(record.ID); });
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (places[i]->ID != records[i].ID) *places[i] = std::move(records[i]);
    }
}

std::vector<std::string> TipManager::BoughtIds(int mission) const {
    std::vector<std::string> ids;
    for (const AlreadyBuyTip& record : m_GameTips) {
        // An id recorded twice is listed once, which keeps the count of bought hints right.
        if (ChapterOf(record.ID) == mission && !Has(ids, record.ID)) ids.push_back(record.ID);
    }
    return ids;
}

std::vector<std::string> TipManager::GetMissionAreadyBuyTips(int mission) const {
    std::vector<std::string> ids = BoughtIds(mission);
    // Ids that are no longer in the table drop out here too, though BoughtIds still counts them.
    std::erase_if(ids, [this](const std::string& id) { return !IsCurrMisson(id); });
    return ids;
}

int TipManager::GetMissionAreadyBuyTipsCount(int mission) const {
    return Count(BoughtIds(mission));
}

void TipManager::DeleteSave() {
    FileManager::DeleteFile(m_SaveName);
    // The list has to go along with the file, because the next purchase writes the whole list and
    // would bring the old records back.
    m_GameTips.clear();
}

void TipManager::ClearDataByMission(int mission) {
    std::erase_if(m_GameTips, [&](const AlreadyBuyTip& record) {
        return record.ID.size() > 2 && ParseInt(record.ID.substr(0, 1)) == mission;
    });
    FileManager::SaveFile(m_SaveName, m_GameTips);
}

}  // namespace Hollowmere
