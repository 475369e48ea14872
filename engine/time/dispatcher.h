#pragma once

#include <memory>

#include "engine/base/action.h"

namespace Engine {

/// Hands work to the main thread, which runs it at the start of the next frame, in order.
/// Get one on the main thread and give copies to workers; what is posted after the engine stopped is dropped.
class Dispatcher {
public:
    static Dispatcher Main();
    /// Safe on any thread.
    void Post(Action action) const;

    struct Queue;

private:
    std::weak_ptr<Queue> m_Queue;
};

}  // namespace Engine
