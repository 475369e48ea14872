/*
 * Turns a text asset into typed rows and reports a failure in the result instead of throwing. The
 * wrappers in the header choose what a failure means: a log line, a TableError or simply no rows.
 * The template's body lives here, so other files can use only the row types instantiated at the
 * end.
 */
#include "game/data/table_reader.h"

#include "core/assets/asset_bundle_manager.h"
#include "core/io/json_util.h"
#include "engine/base/files.h"
#include "game/data/config_tables.h"
#include "game/data/content/achievement_manager.h"
#include "game/data/content/analytics_tables.h"
#include "game/data/content/clue_manager.h"
#include "game/data/content/mail_manager.h"
#include "game/data/content/phone_chat_manager.h"
#include "game/data/content/schedule_manager.h"
#include "game/data/content/show_ad_manager.h"
#include "game/data/content/skip_manager.h"
#include "game/data/content/tip_manager.h"
#include "game/data/content/transformation_manager.h"
#include "game/data/reserve_tables.h"

namespace Hollowmere {

// At most one of isMissing and parseError is set, and rows are filled only when neither is. The
// wrappers recognise a failure by a parseError that is not empty, so each failure needs a text.
template <class Row>
TableRead<Row> ReadTable(std::string_view resource, std::string_view member) {
    namespace JsonUtil = Velmora::Core::JsonUtil;

    const TextRef asset = AssetBundleManager::Instance().LoadAsset<TextAsset>(AssetBundleNames::hm_gamedatas, resource);
    // An empty asset counts as missing, not malformed, so ReadOptionalTable passes over it without
    // logging.
    if (!asset || asset->text.empty()) return {.isMissing = true};
    // Size and nesting are checked on the raw text, before a JSON tree is built from it. A text
    // exactly at the limit still passes.
    if (std::ssize(asset->text) > Engine::FileLimit::kTable) return {.parseError = "a table cannot be that large"};
    if (!Engine::IsNestedWithin(asset->text)) return {.parseError = "a table nests its values too deeply"};
    try {
        TableRead<Row> table;
        const auto json = JsonUtil::Json::parse(asset->text);
        if (!json.is_object()) return {.parseError = "a table must be a JSON object"};
        // An object without the member is a successful read with no rows.
        if (const auto rows = json.find(std::string(member)); rows != json.end())
            JsonUtil::ReadValue(*rows, table.rows);
        return table;
    } catch (const std::exception& error) {
        // Returning a fresh result drops the rows converted before the failure: if the third row
        // does not fit, the first two are lost too.
        return {.parseError = error.what()};
    }
}

// A new row type needs its own line here and the include that defines it; without the line, its
// callers compile but do not link.
template TableRead<AchievementInfo> ReadTable(std::string_view, std::string_view);
template TableRead<AnalysisLevel> ReadTable(std::string_view, std::string_view);
template TableRead<ChatDataInfo> ReadTable(std::string_view, std::string_view);
template TableRead<ChatText> ReadTable(std::string_view, std::string_view);
template TableRead<ClueInfo> ReadTable(std::string_view, std::string_view);
template TableRead<Config_BagInfo> ReadTable(std::string_view, std::string_view);
template TableRead<InterstitialAdInfo> ReadTable(std::string_view, std::string_view);
template TableRead<LanguageInfo> ReadTable(std::string_view, std::string_view);
template TableRead<LevelInfo> ReadTable(std::string_view, std::string_view);
template TableRead<MailInfo> ReadTable(std::string_view, std::string_view);
template TableRead<MapInfo> ReadTable(std::string_view, std::string_view);
template TableRead<PhoneChatInfo> ReadTable(std::string_view, std::string_view);
template TableRead<RoleInfo> ReadTable(std::string_view, std::string_view);
template TableRead<ScheduleInfo> ReadTable(std::string_view, std::string_view);
template TableRead<ShowAdInfo> ReadTable(std::string_view, std::string_view);
template TableRead<SkipInfo> ReadTable(std::string_view, std::string_view);
template TableRead<SkipTip> ReadTable(std::string_view, std::string_view);
template TableRead<StatisticsMissionInfo> ReadTable(std::string_view, std::string_view);
// TipInfo in reserve_tables.h is an alias of this type, so it needs no line of its own.
template TableRead<TipsInfo> ReadTable(std::string_view, std::string_view);
template TableRead<TransformationInfo> ReadTable(std::string_view, std::string_view);

}  // namespace Hollowmere
