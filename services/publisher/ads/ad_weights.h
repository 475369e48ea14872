#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/publisher/ads/ad_type.h"

namespace V_SDK {

struct ItemRandomObject {
    int Weight = 0;
    int item = 0;  ///< its position where it was read from
    std::string name;
    ADTYPE adtype = ADTYPE::A_Auto;
};

using WeightedNetworks = std::vector<ItemRandomObject>;

/// How one format is shared out among the networks.
struct AdWeights {
    /// For devices in simplified Chinese, and for all others. Absent until a configuration is read.
    std::optional<WeightedNetworks> cn, other;
    /// How often in a row one network may be drawn.
    int oneAdPlayMaxCount = 2;
};

namespace AdRandomCtr {

const AdWeights& Videos();
const AdWeights& Interstitials();
int InterstitialAdWaitTime();

/// With no text, reads the resource "adsdkconfig". A configuration with any flaw is logged and changes nothing.
bool InitRandomConfig(std::optional<std::string> configJson = {});
/// Only logs what the address holds.
void InitRandomConfigUrl(const std::string& url);

// Each draw gives nothing for an empty list.
std::optional<ItemRandomObject> GetItemRandom3(const WeightedNetworks& list);
std::optional<ItemRandomObject> GetRandomItem2(const WeightedNetworks& list);
/// `count` entries, the heavier ones a little more likely; the whole list when the count does not select from it.
WeightedNetworks GetRandomList(const WeightedNetworks& list, int count);

}  // namespace AdRandomCtr
}  // namespace V_SDK
