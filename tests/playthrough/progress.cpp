/*
 * Answers a chart's conditions from the save files and the seed. Holds sorts a condition by its
 * prefix and looks it up through Number or Data, which reads the save again on each call, so an
 * answer follows the latest save.
 */
#include "tests/playthrough/progress.h"

#include <nlohmann/json.hpp>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "game/data/game_data_manager.h"

namespace Playthrough {

using Engine::Json;
namespace Files = Hollowmere::GameDataManager;

const Json& Progress::Data(const std::string& name) const {
    File& file = m_Files[name];
    const std::string bytes = m_Game.ReadSave(name).value_or(R"({"data": null})");
    // Parses only when the bytes have changed, so a returned reference lasts until the same file
    // is asked for after a change.
    if (std::exchange(file.bytes, bytes) != bytes)
        file.data = std::make_shared<const Json>(Json::parse(bytes).at("data"));
    return *file.data;
}

int Progress::Number(const std::string& file, const std::string& key) const {
    const Json& data = Data(file);
    // A missing save is null, which contains no key, so it counts as 0.
    return data.contains(key) ? Engine::ParseInt(data[key].at("Value").get<std::string>()).value_or(0) : 0;
}

int Progress::Setting(const std::string& key) const {
    return Number(Files::m_SettingName, key);
}

int Progress::Score(int chapter) const {
    return Number(Files::MissionFileName(chapter), "NegotiateScore" + std::to_string(chapter));
}

bool Progress::Holds(int chapter, std::string_view condition) const {
    // Without a colon, find gives npos and npos + 1 wraps to 0, so the argument is the whole
    // condition.
    const std::string argument(condition.substr(condition.find(':') + 1));
    const std::string number = std::to_string(chapter);
    if (condition.starts_with('!')) return !Holds(chapter, condition.substr(1));
    // Which of two ways a player takes where both are sound, such as which answer ends the story which way.
    if (condition == "seed:even" || condition == "seed:odd") return (m_Seed % 2 == 0) == (condition == "seed:even");
    if (condition.starts_with("game:")) return Number(Files::m_GameName, argument) > 0;
    if (condition.starts_with("item:")) return Engine::Has(Data(Files::BagFileName(chapter)), argument);
    if (condition != "won") return Number(Files::MissionFileName(chapter), std::string(condition)) > 0;
    // A score of 80 wins and 79 does not, and the game file's flag must be set too.
    return Holds(chapter, "game:QNW_Negotiate" + number) && Score(chapter) >= kWinningScore;
}

bool Progress::HoldAll(int chapter, std::span<const std::string> conditions) const {
    // An empty list holds.
    return std::ranges::all_of(conditions, [&](const std::string& condition) { return Holds(chapter, condition); });
}

}  // namespace Playthrough
