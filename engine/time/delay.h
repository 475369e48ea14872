#pragma once

#include <string_view>

#include "engine/base/action.h"
#include "engine/time/time.h"

namespace Engine {

class Object;

// A delayed call names the scene object whose memory it uses, which makes `[this]` safe. The call still runs when
// the owner is hidden or destroyed, and is dropped when the owner's realm ends. The owner is null for a call that
// touches no scene object of its own. Calls due on one frame run in the order they were made.

/// Runs `action` after that many seconds, and never in the present frame.
void Delay(const Object* owner, float seconds, Action action, Clock clock = Clock::Game);
void DelayFrames(const Object* owner, int frames, Action action);

// Named calls can be cancelled, and end when their owner is destroyed (not when it is hidden).

void CallLater(const Object* owner, std::string_view name, float seconds, Action action);
void CallRepeating(const Object* owner, std::string_view name, float firstSeconds, float interval, Action action);
/// With no name, cancels all of the owner's named calls.
void CancelCalls(const Object* owner, std::string_view name = {});

}  // namespace Engine
