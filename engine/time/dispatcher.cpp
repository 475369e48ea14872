#include "engine/time/dispatcher.h"

#include <mutex>
#include <vector>

#include "engine/runtime.h"
#include "engine/time/time.h"

namespace Engine {

struct Dispatcher::Queue {
    bool IsEmpty() {
        const std::lock_guard lock(mutex);
        return actions.empty();
    }
    std::vector<Action> Take() {
        const std::lock_guard lock(mutex);
        return std::exchange(actions, {});
    }

    std::mutex mutex;
    std::vector<Action> actions;
};

namespace {

struct MainQueue {
    MainQueue() {
        AddSystem(
            Phase::Dispatch,
            [this] {
                for (const Action& action : queue->Take()) action();
            },
            [this] { return Time::DueWhile(!queue->IsEmpty()); });
    }

    std::shared_ptr<Dispatcher::Queue> queue = std::make_shared<Dispatcher::Queue>();
};

}  // namespace

Dispatcher Dispatcher::Main() {
    Dispatcher dispatcher;
    dispatcher.m_Queue = Global<MainQueue>().queue;
    return dispatcher;
}

void Dispatcher::Post(Action action) const {
    const std::shared_ptr<Queue> queue = m_Queue.lock();
    if (!queue || !action) return;
    const std::lock_guard lock(queue->mutex);
    queue->actions.push_back(std::move(action));
}

}  // namespace Engine
