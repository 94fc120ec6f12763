#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/single_instance.h"

// Plain sockets rather than QLocalServer: Qt Network would cost the start-up some 2 MiB of
// memory for what a dozen system calls do.
namespace sansu::platform {
namespace {

constexpr int kWaitMs = 1000;
constexpr std::string_view kRaise = "raise\n";
constexpr std::string_view kRaised = "raised\n";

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

// The desk is the X display; ":0" and ":0.0" name the same one.
QString deskName() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return {};
    }
    QString display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    if (display.endsWith(QLatin1String(".0"))) {
        display.chop(2);
    }
    return display;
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
        name_ = QStringLiteral("%1-%2-%3").arg(application).arg(::getuid()).arg(desk);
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
    if (::send(socket.fd, kRaise.data(), kRaise.size(), MSG_NOSIGNAL) < 0) {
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
            std::array<char, 16> request{};
            const ssize_t n = ::recv(fd, request.data(), request.size(), 0);
            if (n < 0 && errno == EAGAIN) {
                return;
            }
            if (n > 0 && std::string_view(request.data(), static_cast<std::size_t>(n)) == kRaise) {
                emit activationRequested();
                ::send(fd, kRaised.data(), kRaised.size(), MSG_NOSIGNAL);
            }
            connection->setEnabled(false);
            connection->deleteLater();
        });
    }
}

}  // namespace sansu::platform
