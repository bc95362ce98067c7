#include "support/KilledChild.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace testsupport {

KilledChild KilledChild::Run(const std::function<void(const Report&)>& work,
                             int reportsBeforeKill) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = fork();
    if (child == -1) throw std::runtime_error("fork failed");
    if (child == 0) {
        close(fds[0]);
        const int out = fds[1];
        work([out](int step) {
            if (write(out, &step, sizeof step) != sizeof step) _exit(3);
        });
        // Work that ran out waits for the kill; the parent hears that no more reports come.
        close(out);
        for (;;) pause();
    }
    close(fds[1]);
    KilledChild result;
    int step = 0;
    while (static_cast<int>(result.reported.size()) < reportsBeforeKill &&
           read(fds[0], &step, sizeof step) == sizeof step)
        result.reported.push_back(step);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Steps reported before the kill landed are still in the pipe.
    while (read(fds[0], &step, sizeof step) == sizeof step) result.reported.push_back(step);
    close(fds[0]);
    result.killed = WIFSIGNALED(status);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    return result;
}

}  // namespace testsupport
