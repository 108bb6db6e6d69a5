#pragma once

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace Cellblock {

/// A shell command that runs beside the test, and ends with it.
class Process final {
public:
    explicit Process(const std::string& i_Command) : m_Id(fork()) {
        if (m_Id == 0) _exit(execl("/bin/sh", "sh", "-c", ("exec " + i_Command).c_str(), nullptr));
    }
    Process(const Process&) = delete;
    ~Process() {
        if (m_Id > 0) Stop();
    }

    /// The exit code, or -1 if a signal ended it.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(m_Id, -1), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    /// Asks it to quit, as closing its window would.
    int Stop() {
        kill(m_Id, SIGTERM);
        return Wait();
    }
    /// Ends it at once, as a crash would.
    int Kill() {
        kill(m_Id, SIGKILL);
        return Wait();
    }

private:
    pid_t m_Id;
};

} // namespace Cellblock
