// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <memory>

namespace sansu::platform {

// The system's requests to end the program (SIGTERM and SIGINT on Unix), turned into a Qt
// signal that the event loop of the thread that made this delivers, nested loops included,
// so a handler may answer them like any click. One may exist at a time; it restores the
// previous handling when it goes.
class TerminationRequests final : public QObject {
    Q_OBJECT
  public:
    explicit TerminationRequests(QObject* parent = nullptr);
    ~TerminationRequests() override;
    TerminationRequests(const TerminationRequests&) = delete;
    TerminationRequests& operator=(const TerminationRequests&) = delete;

  signals:
    // Once for the requests that arrived since the last emission.
    void requested();

  private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

}  // namespace sansu::platform
