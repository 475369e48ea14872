// The living room's masks, hung from where they hang to the order of the visiting cards, and its desserts, weighed one
// against one on the first scale by the lamps alone, the heavy ones then set two to a pan on the widest scale.

#include <algorithm>
#include <numeric>

#include "engine/base/lists.h"
#include "game/chapters/ch6/dessert_balance.h"
#include "game/chapters/ch6/mask_order.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace Playthrough {
namespace {

/// A choice left by wandering is let go by tapping it again, which swaps it with itself.
void LetGo(Bot& bot, const LockBase& lock, int chosen) {
    if (chosen < 0) return;
    bot.Touch(lock.m_Triggers[chosen]);
    bot.Wait(1.2s);
}

}  // namespace

// The mask on each hook, as its picture shows it, swapped onto the hook of its card.
CLOSE_UP_SOLVER(C6MaskWall, M6LRMaskLock) {
    LetGo(bot, lock, lock.ChooseIndex());
    const auto maskOn = [&lock](int hook) {
        const auto shown = std::ranges::find(lock.m_MaskSprite, lock.m_MaskImage[hook]->GetSprite());
        return static_cast<int>(shown - lock.m_MaskSprite.begin());
    };
    for (int hook = 0; hook < Engine::Count(lock.m_Key) && !lock.m_LockOpend; ++hook) {
        if (maskOn(hook) == lock.m_Key[hook]) continue;
        int from = hook + 1;
        while (maskOn(from) != lock.m_Key[hook]) ++from;
        bot.Touch(lock.m_Triggers[from]);
        bot.Touch(lock.m_Triggers[hook]);
        bot.Wait(0.3s);
    }
}

// Every dessert is brought onto the first scale's right pan in turn and weighed against the one on its left pan; the
// lamp that lights says which is heavier. The heavy four then go two to each pan of the widest scale, which levels
// all three.
CLOSE_UP_SOLVER(C6Desserts, M6LRDessertLock) {
    constexpr int kPlaces = DessertScales::kPlaces;
    LetGo(bot, lock, lock.ChooseIndex());
    bot.Wait(1.2s);
    std::vector<int> at(kPlaces);  // the dessert on each place, by the place where it was first seen
    std::iota(at.begin(), at.end(), 0);
    const auto swap = [&](int a, int b) {
        bot.Touch(lock.m_Triggers[a]);
        bot.Touch(lock.m_Triggers[b]);
        bot.Wait(1.2s);
        std::swap(at[a], at[b]);
    };
    const auto firstScale = [&lock] {
        if (lock.m_LeftLight[0]->Alpha() > 0.5f) return DessertScales::kLeftHeavier;
        if (lock.m_RightLight[0]->Alpha() > 0.5f) return DessertScales::kRightHeavier;
        return DessertScales::kLevel;
    };
    std::vector<int> against(kPlaces, DessertScales::kLevel);  // how each weighs against the first
    for (int dessert = 1; dessert < kPlaces && !lock.m_LockOpend; ++dessert) {
        const int place = static_cast<int>(std::ranges::find(at, dessert) - at.begin());
        if (place != 1) swap(1, place);
        against[dessert] = firstScale();
    }
    if (lock.m_LockOpend) return;
    // The first is light if anything outweighed it, and else heavy with all that matched it.
    const bool firstIsLight = std::ranges::count(against, DessertScales::kRightHeavier) > 0;
    std::vector<bool> heavy(kPlaces);
    for (int dessert = 0; dessert < kPlaces; ++dessert) {
        heavy[dessert] = firstIsLight ? against[dessert] == DessertScales::kRightHeavier
                                      : dessert == 0 || against[dessert] == DessertScales::kLevel;
    }
    const std::vector<int> pans{6, 7, 9, 10};
    for (const int to : pans) {
        if (lock.m_LockOpend) return;
        if (heavy[at[to]]) continue;
        int from = 0;
        while (!heavy[at[from]] || std::ranges::count(pans, from)) ++from;
        swap(from, to);
    }
}

}  // namespace Playthrough
