// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <cstdint>
#include <map>

namespace sansu::test {

// A UDP port on the loopback that nothing holds now, for a program's tuiotouch plugin to
// listen on ("tuiotouch:udp=PORT") instead of its 3333, which another run may hold.
[[nodiscard]] std::uint16_t freeUdpPort();

// Fingers on a TUIO 1.1 touch surface: each frame goes as one OSC bundle of /tuio/2Dcur
// messages (alive, a set per finger, fseq) over UDP to `port` on this machine, where Qt's
// tuiotouch plugin turns it into touch events for its focused window. Places are fractions
// of that window, 0 to 1 across and down.
class TuioFingers {
  public:
    static constexpr std::uint16_t kTuioPort = 3333;

    explicit TuioFingers(std::uint16_t port = kTuioPort);
    ~TuioFingers();
    TuioFingers(const TuioFingers&) = delete;
    TuioFingers& operator=(const TuioFingers&) = delete;

    [[nodiscard]] bool isOpen() const { return socket_ >= 0; }

    // `finger` names a finger while it is down; each landing is a new touch.
    TuioFingers& land(int finger, QPointF at);
    TuioFingers& moveTo(int finger, QPointF at);
    TuioFingers& lift(int finger);
    TuioFingers& liftAll();
    // Sends the frame: every finger still down, where it is now. False when it was not sent.
    bool frame();

  private:
    struct Down {
        std::int32_t session = 0;
        QPointF at;
    };

    int socket_ = -1;
    std::uint16_t port_;
    std::int32_t nextSession_ = 1;
    std::int32_t nextFrame_ = 1;
    std::map<int, Down> down_;
};

}  // namespace sansu::test
