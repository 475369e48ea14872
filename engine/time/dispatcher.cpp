#include "engine/time/dispatcher.h"

#include <mutex>
#include <vector>

#include "engine/host.h"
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
    /// The host that runs the queue, while it runs; guarded by the mutex, so that no worker wakes it once it is gone.
    Host* host = nullptr;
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
        queue->host = &GetHost();
    }
    ~MainQueue() {
        const std::lock_guard lock(queue->mutex);
        queue->host = nullptr;
    }
    MainQueue(const MainQueue&) = delete;
    MainQueue& operator=(const MainQueue&) = delete;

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
    // A loop that waits for events would take it in only when its wait ends.
    if (queue->actions.size() == 1 && queue->host) queue->host->Wake();
}

}  // namespace Engine
