#include "engine/time/background.h"

#include <list>
#include <thread>

#include "engine/global.h"
#include "engine/host.h"
#include "engine/runtime.h"
#include "engine/time/dispatcher.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

struct Job {
    Action then;  ///< holds main-thread objects, so the worker never sees it
    std::jthread thread;
};

/// While one runs, its end is looked for in every frame.
struct Jobs {
    Jobs() {
        AddSystem(
            Phase::Dispatch, [] {}, [this] { return Time::DueWhile(!list.empty()); });
    }

    std::list<Job> list;
};

}  // namespace

void Detail::StartBackgroundJob(std::function<void(std::stop_token)> work, Action then) {
    const Dispatcher dispatcher = Dispatcher::Main();
    auto& jobs = Global<Jobs>().list;
    const auto job = jobs.insert(jobs.end(), Job{std::move(then), {}});
    const auto finish = [&jobs, job] {
        const Action then = std::move(job->then);
        jobs.erase(job);
        then();
    };
    job->thread = std::jthread([=, work = std::move(work)](std::stop_token stop) {
        work(stop);
        dispatcher.Post(finish);
    });
    if (!GetHost().IsRealTime()) job->thread.join();
}

}  // namespace Engine
