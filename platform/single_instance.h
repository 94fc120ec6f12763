// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace sansu::platform {

// One run of the program per user and desk (X display or Wayland compositor). The first run takes a
// name that later starts find; a later start asks it to come to the front and then ends. Writes no
// file and opens no network socket. Where there is no desk to share (the offscreen
// platform), every start runs.
class SingleInstance final : public QObject {
    Q_OBJECT
  public:
    // `application` begins the name; the user and the desk complete it. Needs the
    // application object.
    explicit SingleInstance(const QString& application, QObject* parent = nullptr);

    // True when a run is already on this desk: it was asked to come to the front, and this
    // one should end. Otherwise this run becomes the one that later starts find.
    [[nodiscard]] bool alreadyRunning();

  signals:
    // A later start asked this run to come to the front, with the activation token a
    // launcher gave it (see launchActivationToken), or an empty one.
    void activationRequested(const QString& token);

  private:
    enum class Ping { Answered, NoOne, Stranger };
    Ping pingRunning();
    bool listen();
    void answerPings();

    QString name_;
    QSocketNotifier* listener_ = nullptr;
};

}  // namespace sansu::platform
