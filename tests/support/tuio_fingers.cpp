// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/tuio_fingers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QList>
#include <QtEndian>
#include <bit>
#include <cstring>

namespace sansu::test {
namespace {

// OSC 1.0: a string is its bytes and a NUL, padded with NULs to a multiple of four; numbers
// are 32-bit big-endian; a message is its address, its type tags (",s", ",si", ...) and its
// arguments.
QByteArray oscString(const QByteArray& text) {
    QByteArray out = text;
    out.append('\0');
    while (out.size() % 4 != 0) {
        out.append('\0');
    }
    return out;
}

QByteArray oscInt32(std::int32_t value) {
    QByteArray out(4, '\0');
    qToBigEndian(value, out.data());
    return out;
}

QByteArray oscFloat32(float value) {
    return oscInt32(std::bit_cast<std::int32_t>(value));
}

// One /tuio/2Dcur message: its command, then the ints or floats after it.
class CursorMessage {
  public:
    explicit CursorMessage(const QByteArray& command) : tags_(",s"), args_(oscString(command)) {}
    CursorMessage& add(std::int32_t value) {
        tags_.append('i');
        args_.append(oscInt32(value));
        return *this;
    }
    CursorMessage& add(float value) {
        tags_.append('f');
        args_.append(oscFloat32(value));
        return *this;
    }
    [[nodiscard]] QByteArray bytes() const {
        return oscString("/tuio/2Dcur") + oscString(tags_) + args_;
    }

  private:
    QByteArray tags_;
    QByteArray args_;
};

// A bundle: "#bundle", the time tag 1 ("at once"), then each element after its size.
QByteArray bundle(const QList<QByteArray>& messages) {
    QByteArray out = oscString("#bundle");
    out.append(oscInt32(0));
    out.append(oscInt32(1));
    for (const QByteArray& message : messages) {
        out.append(oscInt32(static_cast<std::int32_t>(message.size())));
        out.append(message);
    }
    return out;
}

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

}  // namespace

std::uint16_t freeUdpPort() {
    const int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) {
        return 0;
    }
    // Port 0 binds to a free one, which stays free once the probe lets go; on every
    // address, as the plugin binds.
    sockaddr_in any = loopback(0);
    any.sin_addr.s_addr = htonl(INADDR_ANY);
    sockaddr address{};
    std::memcpy(&address, &any, sizeof any);
    socklen_t length = sizeof address;
    std::uint16_t port = 0;
    if (::bind(probe, &address, sizeof any) == 0 && ::getsockname(probe, &address, &length) == 0) {
        sockaddr_in bound{};
        std::memcpy(&bound, &address, sizeof bound);
        port = ntohs(bound.sin_port);
    }
    ::close(probe);
    return port;
}

TuioFingers::TuioFingers(std::uint16_t port)
    : socket_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)), port_(port) {}

TuioFingers::~TuioFingers() {
    if (socket_ >= 0) {
        ::close(socket_);
    }
}

TuioFingers& TuioFingers::land(int finger, QPointF at) {
    down_[finger] = {nextSession_++, at};
    return *this;
}

TuioFingers& TuioFingers::moveTo(int finger, QPointF at) {
    down_[finger].at = at;
    return *this;
}

TuioFingers& TuioFingers::lift(int finger) {
    down_.erase(finger);
    return *this;
}

TuioFingers& TuioFingers::liftAll() {
    down_.clear();
    return *this;
}

bool TuioFingers::frame() {
    // A finger missing from "alive" has lifted.
    CursorMessage alive("alive");
    for (const auto& [finger, down] : down_) {
        alive.add(down.session);
    }
    QList<QByteArray> messages{alive.bytes()};
    for (const auto& [finger, down] : down_) {
        // Place, then velocity and acceleration, which Qt reads but a tap does not need.
        messages.append(CursorMessage("set")
                            .add(down.session)
                            .add(static_cast<float>(down.at.x()))
                            .add(static_cast<float>(down.at.y()))
                            .add(0.0F)
                            .add(0.0F)
                            .add(0.0F)
                            .bytes());
    }
    messages.append(CursorMessage("fseq").add(nextFrame_++).bytes());
    const QByteArray datagram = bundle(messages);

    const sockaddr_in to = loopback(port_);
    sockaddr address{};
    std::memcpy(&address, &to, sizeof to);
    return ::sendto(socket_, datagram.constData(), static_cast<std::size_t>(datagram.size()), 0,
                    &address, sizeof to) == datagram.size();
}

}  // namespace sansu::test
