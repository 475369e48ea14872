// The last bus's boarding game as a player plays it: the driver's rules read off the ticks and crosses of the notice
// on the lamp post, and each passenger judged by what the mirror shows of them (the mask, the dog, the lead) while
// the ring runs. A run that is lost starts again, for nothing.

#include <fmt/core.h>

#include "engine/assets/sprite.h"
#include "game/chapters/ch8/bus.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace Playthrough {
namespace {

/// The entry of `images` on show, or -1.
int ShownOf(const std::vector<Image*>& images) {
    for (int i = 0; i < static_cast<int>(images.size()); ++i) {
        if (images[i] && images[i]->GetNode()->IsActive()) return i;
    }
    return -1;
}

}  // namespace

LOCK_SOLVER(C8BBusLock) {
    const auto isTicked = [&bot](const std::string& mark) {
        const Image* image = bot.Get<Image>("C8Bus/Rules/" + mark);
        return image->GetSprite() && image->GetSprite()->name.ends_with("tick");
    };
    bool masks[C8BPassengerInfo::kMasks];
    for (int mask = 0; mask < C8BPassengerInfo::kMasks; ++mask) masks[mask] = isTicked(fmt::format("Mask{}", mask + 1));
    const bool pet = isTicked("Pet"), guideOnLead = isTicked("GuideOnLead"), guideOffLead = isTicked("GuideOffLead");

    for (int tick = 0; tick < 4000 && !lock.m_LockOpend; ++tick) {
        if (bot.IsShown("C8Bus/C8BusGameOver")) {
            bot.Wait(1s);
            bot.TapWhenReady("C8Bus/C8BusGameOver/Restart");
            bot.Wait(2.5s);
            continue;
        }
        if (!lock.IsAnswering()) {
            bot.Wait(0.1s);
            continue;
        }
        // Whoever the mirror shows now.
        const C8BPassengerFront* seen = nullptr;
        for (const C8BPassengerFront* front : lock.FrontViews()) {
            const auto* group = front->Get<CanvasGroup>();
            const bool isThere = front->GetNode()->AnchoredPosition() == lock.m_MirrorGetOnPoint[0];
            if (isThere && group && group->Alpha() > 0.5f) seen = front;
        }
        if (!seen) throw Failure("nobody stands in the bus's mirror");
        const int mask = ShownOf(seen->m_Mask), dog = ShownOf(seen->m_DogImage) + 1;
        const bool onLead = ShownOf(seen->m_DogLeadImage) >= 0;
        bool mayBoard = mask >= 0 && masks[mask];
        if (dog == C8BPassengerInfo::kPetDog) mayBoard = mayBoard && pet;
        if (dog == C8BPassengerInfo::kGuideDog) mayBoard = mayBoard && (onLead ? guideOnLead : guideOffLead);
        // A tap, not a touch: the game keeps the HUD away while it runs, which the bot would wait out as a cut
        // scene while the next passenger's ring ran down.
        bot.TapWhenReady(mayBoard ? "C8Bus/Answers/LetOn" : "C8Bus/Answers/TurnAway");
        bot.Wait(0.5s);
    }
    bot.Wait(1.5s);
}

}  // namespace Playthrough
