#pragma once

namespace Engine {}

/// The game. It sees the engine's names as its own.
namespace Hollowmere {
using namespace Engine;
}
