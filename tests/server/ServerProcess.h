#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

// vorna-server as its own process, its log read from a pipe.
class ServerProcess {
  public:
    ServerProcess(std::vector<std::string> args, const std::string& dataHome) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        args.insert(args.begin(), VORNA_SERVER_EXE);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = {"XDG_DATA_HOME=" + dataHome, "HOME=" + dataHome};
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry = *e;
            if (entry.rfind("XDG_DATA_HOME=", 0) != 0 && entry.rfind("HOME=", 0) != 0) env.push_back(entry);
        }
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, VORNA_SERVER_EXE, &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        log_ = ::fdopen(fds[0], "r");
    }
    ~ServerProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (log_ != nullptr) ::fclose(log_);
    }

    // The port from the start-up line; -1 when the server did not come up.
    int waitForPort() {
        char line[512];
        while (log_ != nullptr && std::fgets(line, sizeof line, log_) != nullptr) {
            output_ += line;
            int port = 0;
            if (std::sscanf(line, "vorna-server: listening on 127.0.0.1:%d", &port) == 1) return port;
        }
        return -1;
    }

    // Sends the signal and returns the exit status, with the rest of the log read.
    int stop(int signal) {
        ::kill(pid_, signal);
        char line[512];
        while (std::fgets(line, sizeof line, log_) != nullptr) output_ += line;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

    const std::string& output() const { return output_; }

  private:
    pid_t pid_ = -1;
    FILE* log_ = nullptr;
    std::string output_;
};
