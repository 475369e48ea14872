// The memorial room: the record chest's strips set to the four figures that the night-glow paper shows, each read by
// its picture however it lies; and the stele's stones brought to the heights that the rubbing shows, by a search over
// the taps from where they stand.

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/ui/image.h"
#include "game/chapters/ch7/digit_strips.h"
#include "game/chapters/ch7/glow_paper.h"
#include "game/chapters/ch7/stele.h"
#include "game/framework/locks/board_search.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace Playthrough {
namespace {

/// Opens the item's close-up in the bag and reads which of its pictures each of its images shows, then closes it.
std::vector<int> ReadInTheBag(Bot& bot, const char* item, const char* what) {
    bot.Do(fmt::format("select {}", item));
    bot.Wait(1s);
    const auto* pop = bot.Get<BagPopBase>(fmt::format("{}(Clone)", item));
    const auto& [images, sprites] = [&] {
        if (const auto* paper = dynamic_cast<const QNW_7LF_PapperNightBright*>(pop))
            return std::pair{paper->m_Image, paper->m_Sprite};
        const auto* rubbing = dynamic_cast<const QNW_7ZT__Screed*>(pop);
        if (!rubbing) throw Failure(fmt::format("{} opens no close-up of its own", item));
        return std::pair{rubbing->m_Image, rubbing->m_Sprite};
    }();
    std::vector<int> read;
    for (const Image* image : images) {
        const auto found = std::ranges::find(sprites, image->GetSprite());
        if (found == sprites.end()) throw Failure(fmt::format("{} shows no picture of its kind", what));
        read.push_back(static_cast<int>(found - sprites.begin()));
    }
    bot.Do("close");
    bot.Settle();
    return read;
}

}  // namespace

// The figures of the glow paper, strip by strip.
SOLVER(C7RecordChestByGlowPaper) {
    const std::vector<int> code = ReadInTheBag(bot, "QNW_7LF_PapperNightBright", "a figure on the glow paper");
    bot.Do("tap C7MemorialRoom/Chest");
    const auto& lock = *bot.Get<M7MRPasswordLock>("C7RecordChest");
    for (int strip = 0; strip < Count(code) && strip < Count(lock.m_MyKey); ++strip) {
        for (int tap = 0; tap < 2 * lock.m_MaxKey && lock.m_MyKey[strip] != code[strip] && lock.IsPlayable(); ++tap) {
            bot.Touch(lock.m_Triggers[strip]);
            bot.Wait(0.25s);
        }
    }
    bot.Wait(1.5s);
    bot.Settle();
}

// The rubbing's heights, reached from the stones as they stand by the fewest taps.
SOLVER(C7SteleByRubbing) {
    const std::vector<int> wanted = ReadInTheBag(bot, "QNW_7ZT__Screed", "a stone on the rubbing");
    bot.Do("tap C7MemorialRoom/Stele");
    const auto& lock = *bot.Get<C7MRSteleLock>("C7Stele");
    const SteleBoard board{.heights = lock.m_MyKey, .goal = wanted, .maxKey = lock.m_MaxKey};
    const auto taps = Rules::Solve(board);
    if (!taps) throw Failure("the rubbing's heights cannot be reached from the stele's stones");
    TapTriggers(bot, lock, *taps);
    bot.Wait(2s);
    bot.Settle();
}

}  // namespace Playthrough
