#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

struct ChildOptions {
    /// "NAME=value" entries added to this program's environment, or replacing its own.
    std::vector<std::string> environment;
    /// Where what the program writes goes; nowhere when empty.
    std::string output;
};

/// A program that runs until it ends or this object does.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command, const ChildOptions& options = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Waits for the program to end by itself.
    bool Succeeds();
    /// Its exit status, when it ends by itself within `limit`; otherwise nothing.
    std::optional<int> EndsWithin(std::chrono::milliseconds limit);
    void Signal(int signal) const;

private:
    pid_t m_Id = 0;
};

}  // namespace Testing
