#pragma once

#include <unistd.h>

namespace Engine {

/// Owns a file descriptor, or the negative result of the call that failed to give one.
class Descriptor {
public:
    explicit Descriptor(int value) : m_Value(value) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_Value >= 0) close(m_Value);
    }

    operator int() const { return m_Value; }

private:
    int m_Value;
};

}  // namespace Engine
