// Her bedroom: the round table played by its go and turn buttons as the search finds the moves, and the wall safe held
// and let go as the pocket watch shows each step, its lit light's side the button and its hand's mark the place.

#include <cmath>
#include <utility>
#include <vector>

#include "game/chapters/ch6/pocket_watch.h"
#include "game/chapters/ch6/round_table.h"
#include "game/chapters/ch6/wall_safe.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace {

/// Long enough for the longest run of the token, or a whole turn of the dial and back.
constexpr Testing::Seconds kLongestMove = 6s;

/// Each step of the safe's code as the watch plays it: the side of the winder that its light is on (0 the left), and
/// the mark its hand ticks out to, in eighths clockwise from the top.
std::vector<std::pair<int, int>> WatchSteps(const Bot& bot) {
    const auto* watch = bot.Get<M6LRPocketWatch>("C6PocketWatch");
    const float winder = bot.Find("C6PocketWatch/Winder")->CanvasPosition().x;
    std::vector<std::pair<int, int>> steps;
    for (std::size_t light = 0; light < watch->m_MoveArrays.size(); ++light) {
        const int side = watch->m_LightImage[light]->GetNode()->CanvasPosition().x < winder ? 0 : 1;
        for (const int place : watch->m_MoveArrays[light].Array) {
            const int anticlockwise = watch->m_Angle[place];
            steps.emplace_back(side, static_cast<int>(std::lround((360 - anticlockwise) / 45.0)) % 8);
        }
    }
    return steps;
}

}  // namespace

CLOSE_UP_SOLVER(C6RoundTable, C6MBroundTableLock) {
    const std::string table = lock.GetNode()->Name();
    bot.WaitForInput();
    bot.WaitUntil([&] { return !lock.IsBusy(); }, kLongestMove, "the table to come to rest");
    for (const RoundTable::Move move : MovesFor(lock.Board())) {
        bot.Touch(table + (move == RoundTable::kGo ? "/Go" : "/Turn"));
        bot.WaitUntil([&] { return !lock.IsBusy(); }, kLongestMove, "the table to come to rest");
    }
    bot.Wait(2.5s);
    bot.Settle();
}

// A press let go at once reads the dial at rest on the right button, which is no step, so that the code starts again
// from its first step whatever wandering has entered.
CLOSE_UP_SOLVER(C6WallSafe, C6MBSafeBoxLock) {
    const std::string safe = lock.GetNode()->Name();
    const auto enter = [&](int button, int mark) {
        bot.Press(safe + (button == 0 ? "/Left" : "/Right"));
        bot.Step();
        bot.WaitUntil([&] { return lock.Position() == mark; }, kLongestMove, "the dial to reach the mark");
        bot.Wait(0.05s);
        bot.Release();
        bot.WaitUntil([&] { return !lock.IsTurning(); }, kLongestMove, "the dial to come back to rest");
    };
    bot.WaitForInput();
    bot.WaitUntil([&] { return !lock.IsTurning(); }, kLongestMove, "the dial to come back to rest");
    const std::vector<std::pair<int, int>> steps = WatchSteps(bot);
    if (lock.StepsEntered() > 0) enter(1, 0);
    for (const auto& [button, mark] : steps) enter(button, mark);
    bot.Wait(2s);
    bot.Settle();
}
