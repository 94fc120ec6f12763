// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/desk_parts.h"

// sway's IPC, the i3 protocol on a local socket: a magic word, the payload's length and the
// message type, then the payload.
namespace sansu::platform::desk_parts {
namespace {

// Asks sway to focus the window of a given process. The socket path comes from the environment,
// one request goes out over a connection that lives only for that call, and success is read from
// the JSON reply. A failed connection, send or read ends as an empty payload, which parses to no
// results and so gives false.
constexpr std::array<char, 6> kMagic{'i', '3', '-', 'i', 'p', 'c'};
constexpr std::uint32_t kRunCommand = 0;
// Six magic bytes and two 4-byte numbers: 14.
constexpr int kHeaderSize = static_cast<int>(kMagic.size() + 2 * sizeof(std::uint32_t));

class SwaySocket {
  public:
    explicit SwaySocket(const QByteArray& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Staying below the size of sun_path leaves at least one zero byte of the cleared address
        // to end the path. Returning here leaves connected_ false, so exchange gives up at once.
        if (fd_ < 0 || path.isEmpty() || path.size() >= static_cast<int>(sizeof address.sun_path)) {
            return;
        }
        std::memcpy(address.sun_path, path.constData(), path.size());
        // The compositor answers at once; a wedged one must not hang the drill.
        const timeval limit{0, 500000};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        connected_ =
            ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~SwaySocket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor a second time.
    SwaySocket(const SwaySocket&) = delete;
    SwaySocket& operator=(const SwaySocket&) = delete;

    // The reply's payload, or nothing when the exchange failed.
    QByteArray exchange(std::uint32_t type, const QByteArray& payload) {
        if (!connected_) {
            return {};
        }
        QByteArray message(kMagic.data(), kMagic.size());
        // Length and type go out in the machine's own byte order, as the protocol defines them.
        const auto length = static_cast<std::uint32_t>(payload.size());
        message.append(reinterpret_cast<const char*>(&length), sizeof length);
        message.append(reinterpret_cast<const char*>(&type), sizeof type);
        message.append(payload);
        if (::send(fd_, message.constData(), message.size(), MSG_NOSIGNAL) != message.size()) {
            return {};
        }
        const QByteArray header = receive(kHeaderSize);
        if (header.size() != kHeaderSize ||
            !header.startsWith(QByteArrayView(kMagic.data(), kMagic.size()))) {
            return {};
        }
        std::uint32_t replyLength = 0;
        // The length starts at byte 6, which is not aligned for a 32-bit read, so it is copied
        // out.
        std::memcpy(&replyLength, header.constData() + kMagic.size(), sizeof replyLength);
        return receive(static_cast<int>(replyLength));
    }

  private:
    QByteArray receive(int size) {
        QByteArray data(size, Qt::Uninitialized);
        int done = 0;
        // A stream may deliver a reply in pieces, so this reads on until size bytes are in. A
        // closed peer, an error or a timeout discards what has arrived.
        while (done < size) {
            const ssize_t n = ::recv(fd_, data.data() + done, size - done, 0);
            if (n <= 0) {
                return {};
            }
            done += static_cast<int>(n);
        }
        return data;
    }

    int fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool connected_ = false;
};

}  // namespace

bool focusThroughSway(qint64 pid) {
    const QByteArray path = qgetenv("SWAYSOCK");
    if (path.isEmpty()) {
        return false;
    }
    SwaySocket sway(path);
    // For process 4242 the payload is "[pid=4242] focus".
    const QByteArray reply = sway.exchange(
        kRunCommand, QByteArrayLiteral("[pid=") + QByteArray::number(pid) + "] focus");
    // The reply holds one result per command, and only one was sent, so the first decides.
    const QJsonArray results = QJsonDocument::fromJson(reply).array();
    return !results.isEmpty() &&
           results.first().toObject().value(QLatin1String("success")).toBool();
}

}  // namespace sansu::platform::desk_parts
