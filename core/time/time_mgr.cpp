#include "core/time/time_mgr.h"

#include <ranges>

#include "core/util/shield.h"
#include "engine/base/lists.h"
#include "engine/time/time.h"

namespace Velmora::Core {

TimeTask::TimeTask(float delay, bool repeats, TimeCallback callback)
    : timeDelay(delay), timeDelayOnly(delay), repeat(repeats), timeTaskCallBack(std::move(callback)) {}

void TimeTask::OnDoTask() const {
    IgnoreFailureOf([this] { timeTaskCallBack.Invoke(); });
}

void TimeTask::ToUpdate(float deltaTime) {
    if (!isFinish) IgnoreFailureOf([&] { isFinish = action(deltaTime); });
}

void TimeMgr::AddTask(float timeDelay, bool repeat, TimeCallback timeTaskCallback) {
    AddTask(std::make_shared<TimeTask>(timeDelay, repeat, std::move(timeTaskCallback)));
}

void TimeMgr::AddTask(std::shared_ptr<TimeTask> taskToAdd) {
    if (taskToAdd && !Engine::Has(taskList, taskToAdd)) taskList.push_back(std::move(taskToAdd));
}

void TimeMgr::ActionUpdate(TimeTask::Body action) {
    NormalUpdateList.push_back(std::make_shared<TimeTask>(std::move(action), nullptr));
}

bool TimeMgr::RemoveTask(const TimeCallback& taskToRemove) {
    const auto found =
        std::ranges::find_if(taskList, [&](const auto& task) { return task->timeTaskCallBack == taskToRemove; });
    if (!taskToRemove || found == taskList.end()) return false;
    if (static_cast<size_t>(found - taskList.begin()) < m_NextTask) --m_NextTask;
    taskList.erase(found);
    return true;
}

void TimeMgr::RemoveAll() {
    NormalUpdateList.clear();
    taskList.clear();
    m_NextTask = 0;
}

double TimeMgr::SecondsUntilDue() const {
    if (!NormalUpdateList.empty()) return 0;
    double seconds = Engine::Time::kNeverDue;
    for (const auto& task : taskList)
        seconds = std::min(seconds, Engine::Time::RealSecondsFor(task->timeDelay, Engine::Clock::Game));
    return seconds;
}

void TimeMgr::OnUpdate() {
    Tick(Engine::Time::Delta());
    NormalLoopUpdate(Engine::Time::Delta());
}

void TimeMgr::Tick(float deltaTime) {
    for (m_NextTask = 0; m_NextTask < taskList.size();) {
        const std::shared_ptr<TimeTask> task = taskList[m_NextTask++];
        task->timeDelay -= deltaTime;
        if (task->timeDelay > Engine::Time::kTolerance) continue;

        task->OnDoTask();
        if (task->repeat) {
            task->timeDelay = task->timeDelayOnly;
        } else if (m_NextTask > 0 && taskList[m_NextTask - 1] == task) {
            taskList.erase(taskList.begin() + static_cast<std::ptrdiff_t>(--m_NextTask));
        }
    }
}

void TimeMgr::NormalLoopUpdate(float deltaTime) {
    const std::vector<std::shared_ptr<IUpdate>> tasks = NormalUpdateList;
    for (const auto& task : tasks) task->ToUpdate(deltaTime);
    for (const auto& task : tasks | std::views::reverse) {
        if (!task->IsFinish()) continue;
        std::erase(NormalUpdateList, task);
        task->Finish();
    }
}

}  // namespace Velmora::Core
