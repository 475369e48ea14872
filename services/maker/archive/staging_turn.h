#pragma once

#include "engine/base/action.h"

/// The staging folders have fixed names, so the jobs that use them take turns. Otherwise one would empty or fill a
/// folder under another's worker, which would go on to pack or restore half of it.
namespace StagingTurn {

/// Runs the job now, or when those before it have ended. The job calls `End` exactly once.
void Take(Engine::Action job);

/// A job that is waiting starts in a later frame.
void End();

}  // namespace StagingTurn
