/*
 * Starts a program with its own environment and redirected streams, then follows it by process id
 * until it has been reaped. The id is nonzero only while a child is still to be waited for.
 * Whichever method reaps it sets the id to 0, so that no later signal or wait can hit a stranger
 * that was given the same number.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

namespace Testing {
namespace {

std::vector<std::string> Environment(const std::vector<std::string>& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view name = std::string_view(*entry).substr(0, std::string_view(*entry).find('='));
        const bool isReplaced = std::ranges::any_of(changes, [&](const std::string& change) {
            // The '=' must follow the name directly: a change "PATHS=1" leaves "PATH=/bin" in
            // place, since its fifth character is 'S'. The size test keeps that index in range.
            return change.size() > name.size() && change.starts_with(name) && change[name.size()] == '=';
        });
        if (!isReplaced) entries.emplace_back(*entry);
    }
    entries.insert(entries.end(), changes.begin(), changes.end());
    return entries;
}

// The pointers lead into the given strings, so those must stay alive and unchanged until the
// spawn. The closing null marks the end of the list for the system call.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, const ChildOptions& options) {
    std::vector<std::string> environment = Environment(options.environment);
    const std::vector<char*> arguments = Pointers(command);
    const std::vector<char*> variables = Pointers(environment);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const char* output = options.output.empty() ? "/dev/null" : options.output.c_str();
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must come after standard output is opened, so that errors go to the same place. Sharing one
    // file offset keeps the two streams from overwriting each other.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&m_Id, arguments.front(), &files, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&files);
    // A constructor that throws gets no destructor call, so nothing is signalled or waited for
    // after a failed start.
    if (error != 0) throw std::system_error(error, std::generic_category(), "starting " + command.front());
}

ChildProcess::~ChildProcess() {
    if (m_Id == 0) return;
    kill(m_Id, SIGKILL);
    waitpid(m_Id, nullptr, 0);
}

bool ChildProcess::Succeeds() {
    // Stays -1 when the child was already reaped, so a second call gives false, as does a call
    // after EndsWithin has returned a status.
    int status = -1;
    if (m_Id != 0) waitpid(std::exchange(m_Id, 0), &status, 0);
    return status == 0;
}

// Polls every 50 ms. After a timeout the child is still running and may be waited for again, but a
// child ended by a signal also gives nothing and is already reaped. A limit of zero returns
// without looking.
std::optional<int> ChildProcess::EndsWithin(std::chrono::milliseconds limit) {
    using namespace std::chrono_literals;
    const auto due = std::chrono::steady_clock::now() + limit;
    while (m_Id != 0 && std::chrono::steady_clock::now() < due) {
        int status = 0;
        if (waitpid(m_Id, &status, WNOHANG) == m_Id) {
            m_Id = 0;
            return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
        }
        std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
}

void ChildProcess::Signal(int signal) const {
    if (m_Id != 0) kill(m_Id, signal);
}

}  // namespace Testing
