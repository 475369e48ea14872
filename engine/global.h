#pragma once

#include <cstddef>

namespace Engine {
namespace Detail {

std::size_t NewGlobalSlot();
void* FindGlobal(std::size_t slot);
void AdoptGlobal(std::size_t slot, void* instance, void (*destroy)(void*));

}  // namespace Detail

/// The running engine's one `T`: made on first use and destroyed with the engine, after the scene and in reverse
/// order of making. It takes the place of mutable statics, so that a test can start afresh. Main thread only.
template <class T>
T& Global() {
    static const std::size_t slot = Detail::NewGlobalSlot();
    if (void* found = Detail::FindGlobal(slot)) return *static_cast<T*>(found);
    T* made = new T();
    Detail::AdoptGlobal(slot, made, [](void* instance) { delete static_cast<T*>(instance); });
    return *made;
}

}  // namespace Engine
