/*
 * Loads the bag, dialogue, dialogue-text and role tables and finds their rows by key. Each Create
 * reads the rows in order and enters their positions in m_Dic, so the row lists must not be
 * reordered or shortened afterwards. The tables differ on a repeated key: bag and dialogue throw,
 * dialogue texts log an error, and roles let the later row win. Which dialogues were seen is not
 * kept here but asked of DataMgr by row ID.
 */
#include "game/data/config_tables.h"

#include "game/data/data_mgr.h"
#include "game/data/language_manager.h"
#include "game/data/table_reader.h"

namespace Hollowmere {
namespace {

constexpr int kTutorialSection = 100;
constexpr std::string_view kTutorialPatient = "Role04";

// A row marked 0 counts for no chapter, since chapter 0 looks for 100.
bool CountsFor(const ChatDataInfo& row, int chapter) {
    return row.NegotiateInSection == (chapter == 0 ? kTutorialSection : chapter);
}

}  // namespace

Config_BagData Config_BagData::Create(std::string_view resourceName) {
    Config_BagData table;
    table.bagItem = ReadConfigTable<Config_BagInfo>(resourceName, "bagItem");
    for (std::size_t i = 0; i < table.bagItem.size(); ++i) {
        const std::string& name = table.bagItem[i].Name;
        // A row without a name stays in bagItem but is not indexed, so it is no error and cannot
        // be looked up.
        if (!name.empty() && !table.m_Dic.Add(name, i))
            throw TableError(resourceName, "------------>有相同的背包名称:  " + name);
    }
    return table;
}

const Config_BagInfo* Config_BagData::GetConfig_BagInfo(std::string_view name) const {
    const Config_BagInfo* row = m_Dic.Find(bagItem, name);
    if (!row) LogWarning("没有道具: {} 的信息", name);
    return row;
}

Config_ChatData Config_ChatData::Create(std::string_view resourceName) {
    Config_ChatData table;
    table.chatData = ReadConfigTable<ChatDataInfo>(resourceName, "chatData");
    for (std::size_t i = 0; i < table.chatData.size(); ++i) {
        const std::string& id = table.chatData[i].ID;
        // An empty ID is refused too, because GetChatCompleteCount and TestChatCount use the ID as
        // a key in DataMgr.
        if (id.empty() || !table.m_Dic.Add(id, i)) throw TableError(resourceName, "------>对话配置表有相同的ID: " + id);
    }
    return table;
}

int Config_ChatData::GetChatCount(int chapter) const {
    return static_cast<int>(std::ranges::count_if(chatData, [&](const auto& row) { return CountsFor(row, chapter); }));
}

int Config_ChatData::GetChatCompleteCount(int chapter) const {
    const auto isSeen = [&](const ChatDataInfo& row) { return CountsFor(row, chapter) && DataMgr::IsDo(row.ID); };
    return static_cast<int>(std::ranges::count_if(chatData, isSeen));
}

void Config_ChatData::TestChatCount(int chapter) const {
    for (const ChatDataInfo& row : chatData) {
        if (CountsFor(row, chapter)) DataMgr::SaveDo(row.ID);
    }
}

Config_ChatTextData Config_ChatTextData::Create(std::string_view resourceName) {
    Config_ChatTextData table;
    table.chatTexts = ReadConfigTable<ChatText>(resourceName, "chatTexts");
    for (std::size_t i = 0; i < table.chatTexts.size(); ++i) {
        const std::string& id = table.chatTexts[i].ID;
        if (!id.empty() && !table.m_Dic.Add(id, i)) LogError("------>对话多语言配置表有相同的ID: {}", id);
    }
    return table;
}

Config_RoleData Config_RoleData::Create(std::string_view resourceName) {
    Config_RoleData table;
    table.roleData = ReadConfigTable<RoleInfo>(resourceName, "roleData");
    for (std::size_t i = 0; i < table.roleData.size(); ++i) table.m_Dic.Replace(table.roleData[i].ID, i);
    return table;
}

const RoleInfo* Config_RoleData::GetRoleInfoById(std::string_view id) const {
    // Create indexes rows without an ID as well, so an empty id is turned away before the lookup.
    return id.empty() ? nullptr : m_Dic.Find(roleData, id);
}

int Config_RoleData::GetRoleInfoByLocation(std::string_view id) const {
    const RoleInfo* role = GetRoleInfoById(id);
    // 0 is also the default Location of a row, so it does not prove that the role is unknown.
    return role ? role->Location : 0;
}

std::string Config_RoleData::GetRoleNameById(std::string_view id, bool isToLanguage) const {
    const RoleInfo* role = GetRoleInfoById(id);
    if (!role) {
        LogError("没找到对应的角色数据 ID:{}", id);
        return {};
    }
    return isToLanguage ? LanguageManager::GetText(role->NameID) : role->NameID;
}

const RoleInfo* Config_RoleData::GetRoleByChapter(int chapter) const {
    if (chapter == 0) return GetRoleInfoById(kTutorialPatient);
    for (const RoleInfo& row : roleData) {
        // If A stands in chapter 2 and a later row A in chapter 3, asking for 2 passes over both,
        // since each resolves to the later one. Create indexed every row's ID, so the lookup finds
        // a row.
        const RoleInfo* role = m_Dic.Find(roleData, row.ID);  // a later row may have replaced this one
        if (role->InChapter == chapter) return role;
    }
    return nullptr;
}

}  // namespace Hollowmere
