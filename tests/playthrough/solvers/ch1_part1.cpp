#include <utility>
#include <vector>

#include "engine/ui/image.h"
#include "game/chapters/ch1/work_box_lock.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace std::chrono_literals;

SOLVER(LightsOut) {
    if (bot.IsDone("TouchC1TBElectricBoxSwitchOn")) bot.Touch("LeverUp");
}

SOLVER(WorkBox) {
    const std::pair<int, std::vector<int>> routes[] = {{4, {1, 5, 6, 10}}, {0, {7, 6, 5, 1, 0}},  {4, {6, 7, 11}},
                                                       {1, {4, 5, 6, 7}},  {2, {10, 6, 5, 4, 8}}, {3, {2, 6, 10, 9}},
                                                       {1, {6, 2, 3}}};
    bot.Do("reset");
    const auto* box = bot.Get<M1CCWorkBoxLock>("WorkBoxLock");
    for (const auto& [stud, cells] : routes) {
        for (const int cell : cells) {
            bot.Drag(box->m_Triggers[stud]->GetNode(), box->m_PointTrans[cell]);
            bot.Wait(0.6s);
        }
    }
}
