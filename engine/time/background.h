#pragma once

#include <memory>
#include <stop_token>

#include "engine/base/action.h"

namespace Engine {

namespace Detail {
void StartBackgroundJob(std::function<void(std::stop_token)> work, Action then);
}

/// Runs `work(stop)` on a thread of its own, and `then(result)` on the main thread in a later frame. The work must not
/// throw. When the engine stops, it is asked to stop and waited for, and `then` is dropped.
/// On a virtual clock the work is over when this returns, so that `then` runs on the next frame.
template <class Work, class Then>
void RunInBackground(Work work, Then then) {
    const auto result = std::make_shared<std::invoke_result_t<Work, std::stop_token>>();
    Detail::StartBackgroundJob([result, work = std::move(work)](std::stop_token stop) { *result = work(stop); },
                               [result, then = std::move(then)] { then(*result); });
}

}  // namespace Engine
