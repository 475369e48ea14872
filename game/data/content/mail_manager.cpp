/*
 * Loads the letters and their words, and indexes the letters by ID with a filter that accepts
 * every row.
 */
#include "game/data/content/mail_manager.h"

#include "game/data/table_reader.h"

namespace Hollowmere {

void MailManager::Init() {
    m_MailData = ReadRequiredTable<MailInfo>("MailData", "mailData");
    m_Dic = IndexUniquely("MailData", m_MailData, &MailInfo::ID, [](const MailInfo&) { return true; });
    m_MailWordData = WordTable::Load("MailWord", "mailWord");
}

}  // namespace Hollowmere
