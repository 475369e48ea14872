#pragma once

#include <string_view>

#include "engine/base/action.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

// The game's two hosts of timed work. `owner` is the scene object that the work uses, or null (engine/time/delay.h).
// A timed action cannot be cancelled, still runs when its owner is hidden or destroyed, and with 0 s runs on a later
// frame. Work that must be cancellable is a named routine.

/// A count of frames, so that `DelayStart(this, 1, f)` cannot be mistaken for one second.
struct Frames {
    int count;
};

/// What the hosts share. `Host::Instance()` gives the component that the routines run on.
template <class Host>
class RoutineHost {
public:
    static void DelayStart(const Engine::Object* owner, float Time, Engine::Action Action);

    /// Stops the routine of that name, if any, and starts this one in its place.
    static void AddCoroutine(const Engine::Object* owner, std::string_view name, Engine::Routine action);
    static void RemoveCoroutine(std::string_view name);
};

class DelayCallAction : public Engine::Component, public RoutineHost<DelayCallAction> {
public:
    static DelayCallAction& Instance();

    using RoutineHost::DelayStart;
    /// Waits one frame, whatever the count.
    static void DelayStart(const Engine::Object* owner, Frames Frame, Engine::Action Action);
    static void DelayAction(const Engine::Object* owner, float Time, Engine::Action Action);
};

namespace Hollowmere {

/// Lives on the game's root node.
class CoroutineManager : public Engine::Component, public RoutineHost<CoroutineManager> {
public:
    static CoroutineManager& Instance();

    using RoutineHost::DelayStart;
    /// Waits one frame.
    static void DelayStart(const Engine::Object* owner, Engine::Action Action);
};

}  // namespace Hollowmere

/// Runs `routine` for as long as the owner's memory may be used, wherever it is hosted. A failure is logged
/// and ends this routine only.
Engine::Routine WhileLeased(Engine::Lease owner, Engine::Routine routine);
