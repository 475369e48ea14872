/*
 * Loads the telephone calls and indexes them by day, with a filter that turns down rows without a
 * dialogue.
 */
#include "game/data/content/phone_chat_manager.h"

#include "game/data/table_reader.h"

namespace Hollowmere {

void PhoneChatManager::Init() {
    phoneChatData = ReadRequiredTable<PhoneChatInfo>("phoneChat", "phoneChat");
    m_Dic = IndexUniquely("phoneChat", phoneChatData, &PhoneChatInfo::Day,
                          [](const PhoneChatInfo& call) { return !call.ChatId.empty(); });
}

}  // namespace Hollowmere
