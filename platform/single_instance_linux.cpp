// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QSocketNotifier>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/desk.h"
#include "platform/single_instance.h"

// Plain sockets rather than QLocalServer: Qt Network would cost the start-up some 2 MiB of
// memory for what a dozen system calls do.
namespace sansu::platform {
namespace {

constexpr int kWaitMs = 1000;
// "raise", or "raise TOKEN" with what the later start was given to bring a window forward.
constexpr std::string_view kRaise = "raise";
constexpr std::string_view kRaised = "raised\n";
constexpr std::size_t kLongestRequest = 256;

// A notifier that owns its socket.
class SocketWatch final : public QSocketNotifier {
  public:
    SocketWatch(int fd, QObject* parent) : QSocketNotifier(fd, QSocketNotifier::Read, parent) {}
    ~SocketWatch() override { ::close(static_cast<int>(socket())); }
    SocketWatch(const SocketWatch&) = delete;
    SocketWatch& operator=(const SocketWatch&) = delete;
};

// A socket that closes with its scope.
struct Socket {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    Socket() = default;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    int release() { return std::exchange(fd, -1); }
};

// A leading NUL puts the name in the abstract namespace: no file, and the name goes with
// the process that holds it, however it ends.
struct AbstractAddress {
    explicit AbstractAddress(const QByteArray& name) {
        address.sun_family = AF_UNIX;
        const std::size_t n = std::min<std::size_t>(name.size(), sizeof address.sun_path - 1);
        std::memcpy(address.sun_path + 1, name.constData(), n);
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
    }
    [[nodiscard]] const sockaddr* get() const {
        return reinterpret_cast<const sockaddr*>(&address);
    }
    sockaddr_un address{};
    socklen_t length = 0;
};

// An abstract name holds 107 bytes; a desk named by a long path is known by its digest.
QString nameFor(const QString& application, const QString& desk) {
    QString name = QStringLiteral("%1-%2-%3").arg(application).arg(::getuid()).arg(desk);
    if (name.toLocal8Bit().size() < static_cast<qsizetype>(sizeof(sockaddr_un::sun_path))) {
        return name;
    }
    const QByteArray digest =
        QCryptographicHash::hash(desk.toLocal8Bit(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("%1-%2-%3").arg(application).arg(::getuid()).arg(QLatin1String(digest));
}

// What a later start sends, and what the run reads of it: the token, or nothing.
std::string raiseRequest(const QString& token) {
    std::string request(kRaise);
    if (!token.isEmpty() &&
        static_cast<std::size_t>(token.size()) + kRaise.size() + 2 <= kLongestRequest) {
        request += ' ' + token.toStdString();
    }
    return request + '\n';
}
std::optional<QString> tokenOf(std::string_view request) {
    if (!request.starts_with(kRaise) || !request.ends_with('\n')) {
        return std::nullopt;
    }
    request.remove_prefix(kRaise.size());
    request.remove_suffix(1);
    if (request.empty()) {
        return QString();
    }
    if (request.front() != ' ' || request.find_first_of(" \n", 1) != std::string_view::npos) {
        return std::nullopt;
    }
    return QString::fromLatin1(request.substr(1));
}

// Abstract names are open to every user of the machine, unlike files: only a process of
// this user may answer for this user's run, or ask it to come to the front.
bool peerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

bool readable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) == 1;
}

}  // namespace

SingleInstance::SingleInstance(const QString& application, QObject* parent) : QObject(parent) {
    if (const QString desk = deskName(); !desk.isEmpty()) {
        name_ = nameFor(application, desk);
    }
}

bool SingleInstance::alreadyRunning() {
    if (name_.isEmpty()) {
        return false;
    }
    // Two starts at once may both find no one; the one that loses the name asks the other.
    for (int attempt = 0; attempt < 2; ++attempt) {
        switch (pingRunning()) {
            case Ping::Answered:
                return true;
            case Ping::Stranger:
                return false;  // someone else holds the name: run, unguarded
            case Ping::NoOne:
                break;
        }
        if (listen()) {
            return false;
        }
    }
    return false;
}

SingleInstance::Ping SingleInstance::pingRunning() {
    const Socket socket;
    const AbstractAddress address(name_.toLocal8Bit());
    if (socket.fd < 0) {
        return Ping::NoOne;
    }
    if (::connect(socket.fd, address.get(), address.length) != 0) {
        // A full backlog still means a run holds the desk.
        return errno == EAGAIN ? Ping::Answered : Ping::NoOne;
    }
    if (!peerIsThisUser(socket.fd)) {
        return Ping::Stranger;
    }
    const std::string request = raiseRequest(launchActivationToken());
    if (::send(socket.fd, request.data(), request.size(), MSG_NOSIGNAL) < 0) {
        return Ping::NoOne;  // it went away meanwhile
    }
    // A run too busy to answer still holds the desk: this start ends either way.
    if (readable(socket.fd, kWaitMs)) {
        std::array<char, 16> answer{};
        [[maybe_unused]] const ssize_t n = ::recv(socket.fd, answer.data(), answer.size(), 0);
    }
    return Ping::Answered;
}

bool SingleInstance::listen() {
    Socket socket;
    const AbstractAddress address(name_.toLocal8Bit());
    if (socket.fd < 0 || ::bind(socket.fd, address.get(), address.length) != 0 ||
        ::listen(socket.fd, 8) != 0) {
        return false;
    }
    listener_ = new SocketWatch(socket.release(), this);
    connect(listener_, &QSocketNotifier::activated, this, &SingleInstance::answerPings);
    return true;
}

void SingleInstance::answerPings() {
    for (;;) {
        const int fd = ::accept4(static_cast<int>(listener_->socket()), nullptr, nullptr,
                                 SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            return;
        }
        auto* connection = new SocketWatch(fd, this);
        if (!peerIsThisUser(fd)) {
            delete connection;
            continue;
        }
        // One short message, read once: anything else only closes the connection.
        connect(connection, &QSocketNotifier::activated, this, [this, connection, fd] {
            std::array<char, kLongestRequest> request{};
            const ssize_t n = ::recv(fd, request.data(), request.size(), 0);
            if (n < 0 && errno == EAGAIN) {
                return;
            }
            const auto token =
                n > 0 ? tokenOf(std::string_view(request.data(), static_cast<std::size_t>(n)))
                      : std::nullopt;
            if (token) {
                emit activationRequested(*token);
                ::send(fd, kRaised.data(), kRaised.size(), MSG_NOSIGNAL);
            }
            connection->setEnabled(false);
            connection->deleteLater();
        });
    }
}

}  // namespace sansu::platform
