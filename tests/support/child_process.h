#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Testing {

/// A program that runs, with its output discarded, until it ends or this object does.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Waits for the program to end by itself.
    bool Succeeds();

private:
    pid_t m_Id = 0;
};

}  // namespace Testing
