// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QString>
#include <vector>

#include "platform/platform.h"
#include "platform/random_generator.h"
#include "platform/repaints_held.h"

class QEventLoop;

namespace sansu::platform {

// The real seam: Qt's event loop, the steady clock, the local time of day.
class QtPlatform final : public Platform {
  public:
    // The message box carries `applicationTitle` and shows its text in `messageFont`.
    // `clockOffset` shifts the millisecond counter, so a wrap can be provoked on purpose.
    QtPlatform(QString applicationTitle, const QFont& messageFont, std::uint32_t clockOffset = 0);

    // For a box shown from now on, as the window is drawn at a new scale.
    void setMessageFont(const QFont& font) { messageFont_ = font; }

    std::uint32_t millisecondClock() override;
    int localSeconds() override;
    void reseedRandom(std::int32_t seed) override;
    float nextRandom() override;
    void processEvents() override;
    void waitForEvents(int ms) override;
    void showMessage(QWidget* parent, const QString& text) override;
    void requestExit() override;
    [[nodiscard]] bool exitRequested() const override { return exitRequested_; }

  private:
    QString applicationTitle_;
    QFont messageFont_;
    std::uint32_t clockOffset_;
    QElapsedTimer elapsed_;
    RandomGenerator random_;
    std::vector<QEventLoop*> waits_;
    RepaintsHeld repaintsHeld_;
    bool exitRequested_ = false;
};

}  // namespace sansu::platform
