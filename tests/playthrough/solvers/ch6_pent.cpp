// The penthouse: the desk drawer's slots read off the blotter's square as a player reads them, and the dolls set on
// the chairs of their place cards.

#include <string_view>

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/ui/text.h"
#include "game/framework/locks/item_slot_lock.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;
using namespace std::chrono_literals;

namespace {

constexpr int kSide = 5;

std::string TextAt(Bot& bot, const std::string& path) {
    return bot.Get<Text>(path)->GetText();
}

/// Where `letter` stands along the square's top or down its side.
int PlaceAlong(Bot& bot, const char* edge, const std::string& letter) {
    for (int k = 0; k < kSide; ++k) {
        if (TextAt(bot, fmt::format("C6DeskDrawer/{}{}", edge, k)) == letter) return k;
    }
    throw Failure(fmt::format("no \"{}\" along the square's {}", letter, edge));
}

/// The key that writes `letter` on the panel.
int KeyOf(Bot& bot, const std::string& letter) {
    for (int key = 0; key < kSide * kSide; ++key) {
        if (TextAt(bot, fmt::format("C6DeskDrawer/Key{}/Text", key)) == letter) return key;
    }
    throw Failure(fmt::format("no key writes \"{}\"", letter));
}

}  // namespace

// Each slot in turn: the letter over it found along the square's top, the one under it down the side, and the letter
// of the square where they meet tapped on the panel.
SOLVER(DeskDrawer) {
    bot.WaitForInput();
    for (int slot = 0; slot < 4 && !bot.IsDone("C6DeskDrawerLock"); ++slot) {
        const int column = PlaceAlong(bot, "Top", TextAt(bot, fmt::format("C6DeskDrawer/Column{}", slot)));
        const int row = PlaceAlong(bot, "Side", TextAt(bot, fmt::format("C6DeskDrawer/Row{}", slot)));
        const std::string letter = TextAt(bot, fmt::format("C6DeskDrawer/Square{}", column + kSide * row));
        bot.Touch(fmt::format("C6DeskDrawer/Slot{}", slot));
        bot.Wait(0.6s);
        bot.Touch(fmt::format("C6DeskDrawer/Key{}", KeyOf(bot, letter)));
        bot.Wait(0.2s);
    }
    bot.Wait(1.5s);
    bot.Settle();
}

// Every chair still empty gets the doll whose card lies under it; a doll taken back off its chair is set there again.
// The last doll seated begins the talk, which may close the chapter and the table with it, so the table is read only
// while it is unsolved.
SOLVER(TeaTable) {
    bot.WaitForInput();
    const auto* table = bot.Get<LockSetItemBase>("C6TeaTable");
    const std::string key = table->m_OpreationName;
    const Strings dolls = table->m_ItemNames;
    for (int chair = 0; chair < Count(dolls) && !bot.IsDone(key); ++chair) {
        if (table->m_MyKey[chair] == chair) continue;
        bot.Do(fmt::format("use {} C6TeaTable/Chair{}", dolls[chair], chair));
        if (!bot.IsDone(key)) bot.Wait(1.2s);
    }
}

}  // namespace Playthrough
