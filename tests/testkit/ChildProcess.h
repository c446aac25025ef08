#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace testkit {

// A program started with its standard output and error piped back to the test.
class ChildProcess {
public:
    // Starts `program` with `args`; `environment` entries ("NAME=value") are added to, or replace,
    // the test's own environment. IsRunning() is false if it could not be started.
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& environment = {}) {
        int out[2];
        int err[2];
        if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);

        std::vector<std::string> argvStrings{program};
        argvStrings.insert(argvStrings.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : argvStrings) argv.push_back(arg.data());
        argv.push_back(nullptr);

        std::vector<std::string> envStrings = MergedEnvironment(environment);
        std::vector<char*> envp;
        for (std::string& entry : envStrings) envp.push_back(entry.data());
        envp.push_back(nullptr);

        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        close(err[1]);
        out_ = out[0];
        err_ = err[0];
    }

    ~ChildProcess() {
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            Wait();
        }
        if (out_ >= 0)
            close(out_);
        if (err_ >= 0)
            close(err_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool IsRunning() const { return pid_ > 0 && !waited_; }

    // Collects output for up to `timeout`, returning early once standard output has grown to at
    // least `enough` bytes or both pipes have closed.
    void Pump(std::chrono::milliseconds timeout, size_t enough = SIZE_MAX) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (out_ >= 0 || err_ >= 0) {
            if (stdout_.size() >= enough)
                return;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return;
            pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
            if (poll(fds, 2, static_cast<int>(left.count())) <= 0)
                continue;
            ReadFrom(fds[0], out_, stdout_);
            ReadFrom(fds[1], err_, stderr_);
        }
    }

    void Kill(int signal) {
        if (IsRunning())
            kill(pid_, signal);
    }

    // Waits for the end, reading all output; returns the wait status.
    int Wait() {
        if (!waited_) {
            Pump(std::chrono::hours(1));
            if (pid_ <= 0 || waitpid(pid_, &status_, 0) != pid_) {
                status_ = -1;  // never started: reads as "did not exit normally"
            }
            waited_ = true;
        }
        return status_;
    }

    // The exit code, or -1 when the program did not exit normally.
    int ExitCode() {
        const int status = Wait();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const std::string& Out() const { return stdout_; }
    const std::string& Err() const { return stderr_; }

private:
    static std::vector<std::string> MergedEnvironment(const std::vector<std::string>& overrides) {
        std::vector<std::string> merged;
        for (char** entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            const std::string name = text.substr(0, text.find('='));
            bool replaced = false;
            for (const std::string& override : overrides) replaced |= override.starts_with(name + "=");
            if (!replaced)
                merged.push_back(text);
        }
        merged.insert(merged.end(), overrides.begin(), overrides.end());
        return merged;
    }

    static void ReadFrom(const pollfd& polled, int& fd, std::string& into) {
        if (fd < 0 || !(polled.revents & (POLLIN | POLLHUP | POLLERR)))
            return;
        char buffer[4096];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            into.append(buffer, static_cast<size_t>(got));
        } else {
            close(fd);
            fd = -1;
        }
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    int status_ = 0;
    bool waited_ = false;
    std::string stdout_;
    std::string stderr_;
};

}  // namespace testkit
