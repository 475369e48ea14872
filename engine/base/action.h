#pragma once

#include <functional>
#include <utility>

namespace Engine {

using Action = std::function<void()>;

/// Runs a callback that may be empty. It runs a copy, so the callback may replace or clear its own slot.
template <class... Params, class... Args>
void Run(const std::function<void(Params...)>& callback, Args&&... args) {
    if (auto copy = callback) copy(std::forward<Args>(args)...);
}

/// Empties the slot, then runs what it held.
template <class... Params, class... Args>
void RunOnce(std::function<void(Params...)>& callback, Args&&... args) {
    if (auto taken = std::exchange(callback, nullptr)) taken(std::forward<Args>(args)...);
}

}  // namespace Engine
