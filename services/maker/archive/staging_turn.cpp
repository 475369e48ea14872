#include "services/maker/archive/staging_turn.h"

#include <deque>

#include "engine/global.h"
#include "engine/time/dispatcher.h"

namespace StagingTurn {
namespace {

using namespace Engine;

struct Turns {
    bool isTaken = false;
    std::deque<Action> waiting;
};

}  // namespace

void Take(Action job) {
    Turns& turns = Global<Turns>();
    if (std::exchange(turns.isTaken, true)) return turns.waiting.push_back(std::move(job));
    job();
}

void End() {
    Turns& turns = Global<Turns>();
    turns.isTaken = !turns.waiting.empty();
    if (!turns.isTaken) return;
    Dispatcher::Main().Post(std::move(turns.waiting.front()));
    turns.waiting.pop_front();
}

}  // namespace StagingTurn
