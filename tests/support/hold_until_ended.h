// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For the small X helpers that hold something on the server for a test: they say they are
// ready, then wait until the test closes their standard input or sends SIGTERM or SIGINT.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace sansu::test::hold {

inline volatile std::sig_atomic_t stopping = 0;
inline void stop(int /*signal*/) {
    stopping = 1;
}

// Prints `ready` and waits until the end is asked for. The signals are blocked but for inside
// ppoll, so one sent as soon as `ready` is read always ends the wait rather than landing
// just before it.
inline void announceAndHoldUntilEnded(const char* ready) {
    sigset_t ends;
    sigemptyset(&ends);
    sigaddset(&ends, SIGTERM);
    sigaddset(&ends, SIGINT);
    sigset_t waiting;
    sigprocmask(SIG_BLOCK, &ends, &waiting);
    struct sigaction action {};
    action.sa_handler = stop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    std::fputs(ready, stdout);
    std::fflush(stdout);
    for (;;) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (ppoll(&input, 1, nullptr, &waiting) < 0) {
            if (stopping != 0 || errno != EINTR) {
                return;
            }
            continue;
        }
        char buffer[256];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            return;  // standard input closed
        }
    }
}

}  // namespace sansu::test::hold
