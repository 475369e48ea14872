// The penthouse's roof and cake stand: the teapot joined in the one stroke that the rules' own search finds, the
// finger running from star to star, and the shards each dragged from where they lie to the place their edge shows.

#include "engine/ui/image.h"
#include "game/chapters/ch6/drag_fit.h"
#include "game/chapters/ch6/one_stroke.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

CLOSE_UP_SOLVER(C6RoofStars, C6PDrawLineLock) {
    bot.WaitForInput();
    const std::vector<OneStroke::Move> moves = MovesFor(lock.Board());
    // A star's light is faded out until the stroke reaches it, so the finger goes to where it stands.
    const auto star = [&lock](const OneStroke::Move& move) {
        return Target(lock.Lights()[move.dot]->GetNode()->CanvasBounds().Center());
    };
    bot.Press(star(moves.front()));
    // A small start, so that the drag has begun before the stroke leaves its first star.
    bot.MoveBy({10, 0}, 2);
    bot.MoveTo(star(moves.front()), 2);
    for (std::size_t i = 1; i < moves.size(); ++i) bot.MoveTo(star(moves[i]), 6);
    bot.Release();
    bot.Wait(1s);
}

CLOSE_UP_SOLVER(C6CakeStand, C6PRuneLock) {
    bot.WaitForInput();
    for (const C6PRune* shard : lock.GetNode()->GetAllInChildren<C6PRune>()) {
        if (!shard->GetNode()->IsActiveInTree() || shard->ChargeCorrect()) continue;
        bot.DragBy(Target(shard), shard->KeyPos() - shard->Position(), 12);
        bot.Wait(0.3s);
    }
    bot.Wait(1s);
}
