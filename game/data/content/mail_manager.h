#pragma once

#include "game/data/content/content_manager.h"
#include "game/data/content/word_table.h"

namespace Hollowmere {

struct MailInfo {
    int ID = 0;  ///< the day it comes, counted from 1
    int Day = 0;
    std::string Title;
    std::string Content;  ///< word id of its text, and the game flag that says it was opened
    int ImageType = 0;    ///< the number of its picture, or 0
    JSON_FIELDS(ID, Day, Title, Content, ImageType)
};

/// The letters that reach the clinic, at most one a day.
class MailManager : public ContentManager<MailManager> {
public:
    static constexpr std::string_view kName = "MailManager";

    void Init();
    const MailInfo* GetMailInfoForId(int ID) const { return m_Dic.Find(m_MailData, ID); }
    std::string GetMailWord(std::string_view id) const { return m_MailWordData.GetTipWord(id); }

private:
    std::vector<MailInfo> m_MailData;
    RowIndex<int> m_Dic;
    WordTable m_MailWordData;
};

}  // namespace Hollowmere
