// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QtGlobal>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

#include "platform/termination_requests.h"

namespace sansu::platform {
namespace {

constexpr std::array<int, 2> kSignals{SIGTERM, SIGINT};

// The handler's end of the socket pair; a signal handler may only touch lock-free atomics.
std::atomic<int> handlerEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

// Async-signal-safe: one write, errno kept. The end is non-blocking, so a flood of
// signals that fills the socket drops bytes instead of hanging the program.
void onSignal(int /*signal*/) {
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(handlerEnd.load(), &byte, 1);
    errno = savedErrno;
}

}  // namespace

struct TerminationRequests::Watch {
    std::array<int, 2> ends{-1, -1};  // [0] written by the handler, [1] read by the notifier
    std::array<struct sigaction, kSignals.size()> previous{};
    QSocketNotifier* notifier = nullptr;
};

TerminationRequests::TerminationRequests(QObject* parent)
    : QObject(parent), watch_(std::make_unique<Watch>()) {
    Q_ASSERT(handlerEnd.load() == -1);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, watch_->ends.data()) !=
        0) {
        qWarning("cannot watch for termination signals: socketpair failed (errno %d)", errno);
        return;
    }
    handlerEnd.store(watch_->ends[0]);

    watch_->notifier = new QSocketNotifier(watch_->ends[1], QSocketNotifier::Read, this);
    connect(watch_->notifier, &QSocketNotifier::activated, this, [this] {
        std::array<char, 64> drained{};
        while (::read(watch_->ends[1], drained.data(), drained.size()) > 0) {
        }
        emit requested();
    });

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // system calls the signal interrupts carry on
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals.at(i), &action, &watch_->previous.at(i));
    }
}

TerminationRequests::~TerminationRequests() {
    if (handlerEnd.load() != watch_->ends[0] || watch_->ends[0] == -1) {
        return;
    }
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals.at(i), &watch_->previous.at(i), nullptr);
    }
    handlerEnd.store(-1);
    delete watch_->notifier;
    ::close(watch_->ends[0]);
    ::close(watch_->ends[1]);
}

}  // namespace sansu::platform
