#include "game/chapters/ch2/street.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;

// Whatever lies over the penny is dragged to the far corner of the phone box, away from it.
SOLVER(PhoneBoxJunk) {
    const auto& booth = *bot.Get<M2StreetTelephoneBooth>("PhoneBooth");
    const Engine::Node* penny = bot.Find("PhoneBooth/Penny");
    const Engine::Vec2 at = penny->AnchoredPosition();
    for (const M2StreetItemMove* junk : booth.m_Move) {
        const Engine::Node* piece = junk->GetNode();
        const Engine::Vec2 gap = piece->AnchoredPosition() - at;
        const Engine::Vec2 reach = (piece->Size() + penny->Size()) / 2.f;
        if (std::abs(gap.x) >= reach.x || std::abs(gap.y) >= reach.y) continue;
        bot.DragBy(Testing::Target(piece), {gap.x < 0 ? -600.f : 600.f, gap.y < 0 ? -400.f : 400.f}, 12);
        bot.Settle();
    }
}

}  // namespace Playthrough
