// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "figures.h"

// Runs a program with its stdout on a pipe, hands out its lines up to a deadline and measures its
// peak memory. The object owns the process and the pipe's read end. exited() and end() both
// collect the process through reap(), which zeroes pid_ so that it is neither signalled nor waited
// for twice.
extern char** environ;

namespace sansu::bench {

std::unique_ptr<ChildProcess> ChildProcess::start(const std::vector<std::string>& arguments) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    // argv needs writable pointers; they point into these copies, which must stay unchanged until
    // the spawn.
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    argv.reserve(copies.size() + 1);
    for (std::string& a : copies) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    pid_t pid = 0;
    // Read before the spawn, so the start-up cost counts.
    const std::int64_t started = steadyNanoseconds();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this write end stayed open, reading would never meet the end of the output.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return nullptr;
    }
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid, pipeFds[0], started));
}

ChildProcess::~ChildProcess() {
    end();
}

std::optional<std::string> ChildProcess::readLine(std::int64_t deadlineNs) {
    for (;;) {
        const std::size_t newline = buffered_.find('\n');
        if (newline != std::string::npos) {
            std::string line = buffered_.substr(0, newline);
            buffered_.erase(0, newline + 1);
            return line;
        }
        // Rounded down and worked out anew each turn: 2,500,000 ns left gives 2 ms, and less than
        // 1 ms counts as expired. A line already buffered is returned even then.
        const std::int64_t leftMs = (deadlineNs - steadyNanoseconds()) / 1000000;
        if (output_ < 0 || leftMs <= 0) {
            return std::nullopt;
        }
        pollfd p{output_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(leftMs)) <= 0) {
            continue;
        }
        char buffer[512];
        const ssize_t n = read(output_, buffer, sizeof buffer);
        // At the end of output an unfinished last line stays in the buffer and is not returned.
        if (n <= 0) {
            return std::nullopt;
        }
        buffered_.append(buffer, static_cast<std::size_t>(n));
    }
}

void ChildProcess::reap(int options) {
    int status = 0;
    rusage usage{};
    // Under WNOHANG a running child gives 0, so pid_ stays set.
    if (wait4(pid_, &status, options, &usage) == pid_) {
        // Linux counts ru_maxrss in KiB: 51200 becomes 50 MiB.
        peakRssMiB_ = static_cast<double>(usage.ru_maxrss) / 1024.0;
        pid_ = 0;
    }
}

bool ChildProcess::exited() {
    if (pid_ > 0) {
        reap(WNOHANG);
    }
    return pid_ == 0;
}

double ChildProcess::end() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        reap(0);
    }
    // A second call, such as the destructor's, skips both steps and returns the stored peak.
    if (output_ >= 0) {
        close(output_);
        output_ = -1;
    }
    return peakRssMiB_;
}

}  // namespace sansu::bench
