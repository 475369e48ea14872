#include "tests/support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <utility>

namespace Testing {

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    const int error = posix_spawnp(&m_Id, arguments.front(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), "starting " + command.front());
}

ChildProcess::~ChildProcess() {
    if (m_Id == 0) return;
    kill(m_Id, SIGKILL);
    waitpid(m_Id, nullptr, 0);
}

bool ChildProcess::Succeeds() {
    int status = -1;
    if (m_Id != 0) waitpid(std::exchange(m_Id, 0), &status, 0);
    return status == 0;
}

}  // namespace Testing
