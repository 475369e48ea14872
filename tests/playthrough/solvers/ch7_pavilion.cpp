// The pavilion: each basin poured with the two bottles whose colours its rim shows; the bench's loose sticks dragged
// into the gaps of its figures; the match box's strips set to the figures in the order of the marks under them; the
// second box's strips set to what each 8 on its lid reads with its crossed strokes taken away; the decorations swapped
// and turned as their shadows hang; and the switches set as the shades painted over them.

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/ui/image.h"
#include "game/chapters/ch7/ceiling.h"
#include "game/chapters/ch7/decorations.h"
#include "game/chapters/ch7/digit_strips.h"
#include "game/chapters/ch7/fountain.h"
#include "game/chapters/ch7/matchsticks.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace Playthrough {
namespace {

/// Taps each strip on until it shows its figure.
void SetStrips(Bot& bot, const LockSliderText& lock, const std::vector<int>& figures) {
    for (int strip = 0; strip < Count(figures); ++strip) {
        for (int tap = 0; tap < lock.m_MaxKey && lock.m_MyKey[strip] != figures[strip] && lock.IsPlayable(); ++tap) {
            bot.Touch(lock.m_Triggers[strip]);
            bot.Wait(0.2s);
        }
    }
    bot.Wait(1.5s);
    bot.Settle();
}

/// The index of `sprite` among `sprites`, as a player matches one picture to a key of them.
int IndexOf(const std::vector<SpriteRef>& sprites, const SpriteRef& sprite, const char* what) {
    const auto found = std::ranges::find(sprites, sprite);
    if (found == sprites.end()) throw Failure(fmt::format("{} shows no picture of its kind", what));
    return static_cast<int>(found - sprites.begin());
}

}  // namespace

// A basin wants the bottles of its two swatches. One that holds anything else is emptied first: any colour poured
// over a mix empties it, and a single wrong colour becomes such a mix.
LOCK_SOLVER(C7PFountainLock) {
    const auto bottleOf = [&lock](const Image* swatch) {
        const auto found = std::ranges::find(lock.m_Color, swatch->GetColor());
        if (found == lock.m_Color.end()) throw Failure("a fountain's swatch shows no bottle's colour");
        return static_cast<int>(found - lock.m_Color.begin());
    };
    for (int basin = 0; basin < C7PFountainLock::kBasins; ++basin) {
        const int first = bottleOf(lock.m_Compound1Image[basin]);
        const int second = bottleOf(lock.m_Compound1Image2[basin]);
        const auto value = [](int bottle) { return Ch7Layouts::kFountainValues[bottle]; };
        const int wanted = value(first) + value(second);
        for (int pour = 0; pour < 4 && lock.m_MyKey[basin] != wanted && lock.IsPlayable(); ++pour) {
            const int held = lock.m_MyKey[basin];
            const int bottle = held == 0 ? first : held == value(first) ? second : held == value(second) ? first : 0;
            bot.Do(fmt::format("use {} C7Fountain/Basin{}", lock.m_ItemName[bottle], basin));
            bot.Wait(std::chrono::duration<float>(C7PFountainLock::kPourSeconds + 0.3f));
        }
    }
    bot.Wait(2s);
    bot.Settle();
}

// Every loose stick into a free gap, each gap as the stick given it shows.
LOCK_SOLVER(M7PMatchTipsLock) {
    const std::vector<M7PMatchStick*>& sticks = lock.Sticks();
    for (int gap = 0; gap < Count(lock.Gaps()) && lock.IsPlayable(); ++gap) {
        if (lock.Gaps()[gap] >= 0) continue;
        for (int stick = 0; stick < Count(sticks); ++stick) {
            if (std::ranges::count(lock.Gaps(), stick)) continue;
            Node* node = sticks[stick]->GetNode();
            bot.DragBy(Target(node), sticks[gap]->m_GapPos - node->AnchoredPosition(), 12);
            bot.Wait(0.4s);
            break;
        }
    }
    bot.Wait(1.5s);
    bot.Settle();
}

// Strip i takes the figure with i + 1 pips under it, on the bench or the lid.
LOCK_SOLVER(M7PMatchPasswordLock) {
    const auto* bench = bot.Get<M7PMatchTipsLock>("C7Matchsticks");
    const std::vector<int> figures = lock.GroupDigits();
    std::vector<int> code(figures.size(), 0);
    for (int figure = 0; figure < Count(figures) && figure < Count(bench->m_ByteImage); ++figure) {
        const Image* mark = bench->m_ByteImage[figure];
        if (mark->Alpha() < 0.5f) throw Failure("the match box's marks are not showing yet");
        code.at(IndexOf(bench->m_ByteSprite, mark->GetSprite(), "a match mark")) = figures[figure];
    }
    SetStrips(bot, lock, code);
}

// Each 8 with its crossed strokes taken away.
LOCK_SOLVER(M7PPasswordLock) {
    std::vector<int> code;
    for (int position = 0; position < Count(lock.m_Key); ++position) {
        const auto reads = [&](int digit) {
            for (int mark = 0; mark < M7PPasswordLock::kMarks; ++mark) {
                const bool crossed = lock.m_XImage[M7PPasswordLock::kMarks * position + mark]->Alpha() > 0.5f;
                if (crossed != M7PPasswordLock::IsCrossed(digit, mark)) return false;
            }
            return true;
        };
        const auto found = std::ranges::find_if(lock.m_RandomKey, reads);
        if (found == lock.m_RandomKey.end()) throw Failure("an 8 on the box's lid reads as no figure");
        code.push_back(*found);
    }
    SetStrips(bot, lock, code);
}

// Position by position: a swap brings a piece of the shadow's kind, two taps on it turn it over.
LOCK_SOLVER(M7PHangDecorationsLock) {
    const auto shown = [](const Image* image, const std::vector<SpriteRef>& kinds) {
        const float turn = std::fmod(std::fmod(image->GetNode()->Rotation(), 360.f) + 360.f, 360.f);
        return 2 * IndexOf(kinds, image->GetSprite(), "a decoration") + (std::abs(turn - 180.f) < 1.f ? 1 : 0);
    };
    const auto tap = [&](int piece) {
        bot.Touch(lock.m_Triggers[piece]);
        bot.Wait(0.5s);
    };
    if (lock.ChooseIndex() >= 0) bot.Do("tap C7Decorations/Back");
    const int pieces = Count(lock.m_chooseImage);
    for (int piece = 0; piece < pieces && lock.IsPlayable(); ++piece) {
        const int wanted = shown(lock.m_TipsImage[piece], lock.m_TipsSprite);
        if (shown(lock.m_chooseImage[piece], lock.m_Sprites) / 2 != wanted / 2) {
            int other = piece + 1;
            while (other < pieces && shown(lock.m_chooseImage[other], lock.m_Sprites) / 2 != wanted / 2) ++other;
            if (other == pieces) throw Failure("no decoration of its shadow's kind is left");
            tap(piece);
            tap(other);
        }
        if (lock.IsPlayable() && shown(lock.m_chooseImage[piece], lock.m_Sprites) != wanted) {
            tap(piece);
            tap(piece);
            if (lock.IsPlayable()) bot.Do("tap C7Decorations/Back");
        }
    }
    bot.Wait(2s);
    bot.Settle();
}

// Each switch on to the state of the shade painted over it.
LOCK_SOLVER(M7PCeilingSwitchLock) {
    const int states = Count(lock.m_Sprites);
    for (int at = 0; at < Count(lock.m_TipsImage); ++at) {
        const int wanted = IndexOf(lock.m_TipsSprite, lock.m_TipsImage[at]->GetSprite(), "a shade");
        for (int tap = 0; tap < states && lock.m_MyKey[at] != wanted && lock.IsPlayable(); ++tap) {
            bot.Touch(lock.m_Triggers[at]);
            bot.Wait(0.2s);
        }
    }
    bot.Wait(2s);
    bot.Settle();
}

}  // namespace Playthrough
