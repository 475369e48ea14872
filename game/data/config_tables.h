#pragma once

#include "game/data/language_info.h"
#include "game/data/table.h"

// The four tables that the data hub keeps. `Create` gives a table with no rows when the resource cannot be read.

namespace Hollowmere {

struct Config_BagInfo {
    std::string ID;
    std::string Name;
    std::string Type = "0";  ///< an `ItemType` as a number
    std::string PicName;
    std::string BigPicName;
    int HostCompound = 0;
    std::vector<std::string> SecondaryCompound;
    std::string CompoundName;
    std::string ChatId;
    JSON_FIELDS(ID, Name, Type, PicName, BigPicName, HostCompound, SecondaryCompound, CompoundName, ChatId)
};

class Config_BagData {
public:
    /// Throws `TableError` for a repeated name.
    static Config_BagData Create(std::string_view resourceName);

    /// Logs a warning and gives null for an unknown item.
    const Config_BagInfo* GetConfig_BagInfo(std::string_view name) const;

    std::vector<Config_BagInfo> bagItem;

private:
    RowIndex<std::string> m_Dic;
};

/// One paragraph of a dialogue. Its `ID` is also the mission flag that marks it as seen.
struct ChatDataInfo {
    std::string ID;
    std::vector<std::string> ChatIDS;          ///< its lines
    std::vector<std::string> OverChoose;       ///< the answers offered at its end
    std::vector<std::string> UnlockCondition;  ///< one for each answer
    std::vector<int> SuccessRate;              ///< one for each answer
    std::string BreakID;
    std::vector<std::string> ChooseLeftTipText;
    std::vector<std::string> ChooseGetSetItem;
    std::string EndGetSetBagItem;
    int NegotiateInSection = -1;  ///< the chapter that counts it; 100 stands for chapter 0
    JSON_FIELDS(ID, ChatIDS, OverChoose, UnlockCondition, SuccessRate, BreakID, ChooseLeftTipText, ChooseGetSetItem,
                EndGetSetBagItem, NegotiateInSection)
};

class Config_ChatData {
public:
    /// Throws `TableError` for a repeated or missing id.
    static Config_ChatData Create(std::string_view resourceName);

    const ChatDataInfo* GetChatDataInfoById(std::string_view id) const { return m_Dic.Find(chatData, id); }
    /// The paragraphs that count for a chapter, and how many of them the open mission store has seen.
    int GetChatCount(int chapter) const;
    int GetChatCompleteCount(int chapter) const;
    /// For developers: marks them all as seen.
    void TestChatCount(int chapter) const;

    std::vector<ChatDataInfo> chatData;

private:
    RowIndex<std::string> m_Dic;
};

/// One line of a dialogue.
struct ChatText : LanguageInfo {
    std::string RoleID;
    int Shake = 0;
    std::string SoundName;
    int FaceType = 0;
    JSON_FIELDS(ID, Ch, En, Ja, Ch_TW, RoleID, Shake, SoundName, FaceType)
};

class Config_ChatTextData {
public:
    /// Of two rows with one id the first stays.
    static Config_ChatTextData Create(std::string_view resourceName);

    const ChatText* GetChatTextById(std::string_view id) const { return m_Dic.Find(chatTexts, id); }

    std::vector<ChatText> chatTexts;

private:
    RowIndex<std::string> m_Dic;
};

struct RoleInfo {
    std::string ID;
    std::string NameID;
    int Location = 0;
    std::string Gender, Age, Info, Hint;
    int EndDay = 0;
    int InChapter = 0;
    JSON_FIELDS(ID, NameID, Location, Gender, Age, Info, Hint, EndDay, InChapter)
};

class Config_RoleData {
public:
    /// Of two rows with one id the later stays.
    static Config_RoleData Create(std::string_view resourceName);

    const RoleInfo* GetRoleInfoById(std::string_view id) const;
    int GetRoleInfoByLocation(std::string_view id) const;
    /// Logs an error and gives the empty text for an unknown role.
    std::string GetRoleNameById(std::string_view id, bool isToLanguage = true) const;
    /// The chapter's patient, or null.
    const RoleInfo* GetRoleByChapter(int chapter) const;

    std::vector<RoleInfo> roleData;

private:
    RowIndex<std::string> m_Dic;
};

}  // namespace Hollowmere
