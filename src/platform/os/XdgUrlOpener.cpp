#include "platform/os/XdgUrlOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace platform {

namespace {

// The program's path: as given when it names a path, else the first executable of that name on PATH.
std::string FindProgram(const std::string& program) {
    if (program.find('/') != std::string::npos)
        return access(program.c_str(), X_OK) == 0 ? program : std::string();
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        const size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
        if (dir.empty())
            continue;
        const std::string candidate = std::string(dir) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate))
            return candidate;
    }
    return {};
}

}  // namespace

bool XdgUrlOpener::OpenAddress(const std::string& address, std::string& error) {
    if (!IsWebAddress(address)) {
        error = "not an http or https address";
        return false;
    }
    const std::string program = FindProgram(program_);
    if (program.empty()) {
        error = program_ + " was not found";
        return false;
    }
    // Everything the children need is made before fork: between fork and exec only calls that are
    // safe in a child of a threaded process are made.
    std::vector<char*> argv = {const_cast<char*>(program_.c_str()), const_cast<char*>(address.c_str()),
                               nullptr};
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    int report[2];  // the grandchild writes errno here if exec fails; a successful exec closes it
    if (devNull < 0 || pipe2(report, O_CLOEXEC) != 0) {
        error = std::string("cannot prepare the opener: ") + std::strerror(errno);
        if (devNull >= 0)
            close(devNull);
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        error = std::string("fork failed: ") + std::strerror(errno);
        close(devNull);
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        // The middle child starts the opener and leaves at once, so the opener is nobody's child
        // the game has to reap.
        setsid();
        const pid_t grandchild = fork();
        if (grandchild != 0)
            _exit(grandchild < 0 ? 1 : 0);
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execv(program.c_str(), argv.data());
        const int why = errno;
        (void)!write(report[1], &why, sizeof why);
        _exit(127);
    }
    close(devNull);
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got;
    while ((got = read(report[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "could not start " + program;
        return false;
    }
    if (got == static_cast<ssize_t>(sizeof execError)) {
        error = "could not run " + program + ": " + std::strerror(execError);
        return false;
    }
    return true;
}

}  // namespace platform
