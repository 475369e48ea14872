/*
 * Reads from JSON how adverts are shared among the networks, and draws networks at random by
 * weight. InitRandomConfig fills a copy of the State and puts it in place only when both formats
 * have been read, so the getters never show a mixture of two configurations. The draws work on the
 * list that the caller passes in and do not look at that State.
 */
#include "services/publisher/ads/ad_weights.h"

#include <algorithm>
#include <limits>

#include "core/http/http_client.h"
#include "core/io/json_fields.h"
#include "core/io/json_util.h"
#include "core/sdk/shuffle.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/global.h"

namespace V_SDK::AdRandomCtr {
namespace {

using namespace Engine;
using namespace Velmora::Core;

// Two parallel arrays: value[i] is the weight of key[i].
struct AdConfigItem {
    std::vector<std::string> key;
    std::vector<int> value;
    JSON_FIELDS(key, value)
};

struct FormatConfig {
    AdConfigItem cn, other;
    int oneAdPlayMaxCount = 2;
    int InterstitialAdTime = 240;
    JSON_FIELDS(cn, other, oneAdPlayMaxCount, InterstitialAdTime)
};

/// The rewarded videos' weights, with those of the interstitials inside.
struct AdConfig : FormatConfig {
    std::optional<FormatConfig> InterstitialAd;
    // InterstitialAdTime is left out here, since the wait is taken from the nested interstitial
    // part.
    JSON_FIELDS(cn, other, oneAdPlayMaxCount, InterstitialAd)
};

struct State {
    AdWeights videos, interstitials;
    int interstitialWaitTime = 240;
};

std::optional<WeightedNetworks> ReadList(const AdConfigItem& config) {
    // Surplus weights are ignored, but a key without a weight rejects the list. Two empty arrays
    // give an empty list, which counts as read.
    if (config.value.size() < config.key.size()) return std::nullopt;
    WeightedNetworks list;
    for (int i = 0; i < Count(config.key); ++i) {
        const std::optional<ADTYPE> type = ParseAdType(config.key[i]);
        // One unknown name rejects the list, and with it the whole configuration.
        if (!type) return std::nullopt;
        list.push_back({config.value[i], i, config.key[i], *type});
    }
    return list;
}

bool Read(const FormatConfig& config, AdWeights& weights) {
    weights = {ReadList(config.cn), ReadList(config.other), config.oneAdPlayMaxCount};
    return weights.cn && weights.other;
}

// Sums in 64 bits and clamps to the range of int, so large weights cannot overflow and a negative
// sum becomes 0. The bonus is added once per entry.
int TotalWeight(const WeightedNetworks& list, int bonus = 0) {
    std::int64_t total = 0;
    for (const ItemRandomObject& entry : list) total += std::int64_t{entry.Weight} + bonus;
    return static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

}  // namespace

const AdWeights& Videos() {
    return Global<State>().videos;
}
const AdWeights& Interstitials() {
    return Global<State>().interstitials;
}
int InterstitialAdWaitTime() {
    return Global<State>().interstitialWaitTime;
}

bool InitRandomConfig(std::optional<std::string> configJson) {
    if (!configJson) configJson = Assets::ResourceText("adsdkconfig");
    const std::optional<AdConfig> config = JsonUtil::FromJson<AdConfig>(configJson.value_or(""));
    State next = Global<State>();
    // Used when the JSON has no interstitial part: the limit and the wait keep their present
    // values, while both lists become empty.
    const FormatConfig noInterstitials{.oneAdPlayMaxCount = next.interstitials.oneAdPlayMaxCount,
                                       .InterstitialAdTime = next.interstitialWaitTime};
    const FormatConfig& interstitials = config && config->InterstitialAd ? *config->InterstitialAd : noInterstitials;
    if (!config || !Read(*config, next.videos) || !Read(interstitials, next.interstitials)) {
        LogError("The advert weights were rejected");
        return false;
    }
    next.interstitialWaitTime = interstitials.InterstitialAdTime;
    Global<State>() = std::move(next);
    return true;
}

void InitRandomConfigUrl(const std::string& url) {
    HttpClient::Get(url, [](const HttpRet& reply) {
        if (reply.isOk()) LogInfo("SeverConfig:{}", reply.text());
    });
}

// Each entry owns the rolls strictly inside its stretch. With weights 30 and 70, a roll of 10
// gives the first entry and 31 the second, while 0 and 30 lie on a boundary.
std::optional<ItemRandomObject> GetItemRandom3(const WeightedNetworks& list) {
    if (list.empty()) return std::nullopt;
    const int roll = Random::Range(0, TotalWeight(list));
    std::int64_t start = 0;
    for (const ItemRandomObject& entry : list) {
        if (start < roll && roll < start + entry.Weight) return entry;
        start += entry.Weight;
    }
    // A roll on the boundary between two entries goes to any entry.
    return Tools::RandomSortList(list).front();
}

// Here the upper bound belongs to the entry: with weights 30 and 70, a roll of 30 gives the first,
// and 31 is reduced to 1 and gives the second. When the total is 0, an entry picked without regard
// to weight stands.
std::optional<ItemRandomObject> GetRandomItem2(const WeightedNetworks& list) {
    if (list.empty()) return std::nullopt;
    const int total = TotalWeight(list);
    ItemRandomObject drawn = total > 0 ? list.front() : Tools::RandomSortList(list).front();
    std::int64_t roll = Random::Range(0, total);
    for (const ItemRandomObject& entry : list) {
        if (total > 0 && entry.Weight >= roll) {
            drawn = entry;
            break;
        }
        roll -= entry.Weight;
    }
    LogInfo("恭喜获得一个{}", ToString(drawn.adtype));
    return drawn;
}

// Ranks each entry by its weight plus a random amount and takes the highest. Weights 10 and 30
// give a total of 42 with the bonus, so a lead of 20 can be overturned by the random part.
WeightedNetworks GetRandomList(const WeightedNetworks& list, int count) {
    if (count <= 0 || count >= Count(list)) return list;
    const int total = TotalWeight(list, 1);
    // A multimap keeps entries with equal scores. None is lost, so the loop below finds enough
    // entries, as count is smaller than the list.
    std::multimap<std::int64_t, ItemRandomObject, std::greater<>> ranked;
    for (const ItemRandomObject& entry : list)
        ranked.emplace(std::int64_t{entry.Weight} + Random::Range(0, total) + 1, entry);
    WeightedNetworks chosen;
    for (auto next = ranked.begin(); Count(chosen) < count; ++next) chosen.push_back(next->second);
    return chosen;
}

}  // namespace V_SDK::AdRandomCtr
