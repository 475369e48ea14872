#pragma once

#include "game/data/content/content_manager.h"

namespace Hollowmere {

struct PhoneChatInfo {
    int ID = 0;
    int Day = 0;           ///< counted from 1
    int IsNewPatient = 0;  ///< the chapter whose paper follows the call, or 0
    std::string Say;
    std::string ChatId;  ///< the dialogue, and the game flag that says the call was taken
    std::string RoleId;
    JSON_FIELDS(ID, Day, IsNewPatient, Say, ChatId, RoleId)
};

/// The telephone calls that reach the clinic, at most one a day.
class PhoneChatManager : public ContentManager<PhoneChatManager> {
public:
    static constexpr std::string_view kName = "PhoneChatManager";

    void Init();
    const PhoneChatInfo* GetPhoneChatInfo(int day) const { return m_Dic.Find(phoneChatData, day); }

private:
    std::vector<PhoneChatInfo> phoneChatData;
    RowIndex<int> m_Dic;
};

}  // namespace Hollowmere
