// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <utility>

namespace sansu::platform {

QtPlatform::QtPlatform(QString applicationTitle, const QFont& messageFont,
                       std::uint32_t clockOffset)
    : applicationTitle_(std::move(applicationTitle)),
      messageFont_(messageFont),
      clockOffset_(clockOffset),
      random_(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())) {
    elapsed_.start();
}

std::uint32_t QtPlatform::millisecondClock() {
    return clockOffset_ + static_cast<std::uint32_t>(elapsed_.elapsed());
}

int QtPlatform::localSeconds() {
    return QTime::currentTime().second();
}

void QtPlatform::reseedRandom(std::int32_t seed) {
    random_.reseed(seed);
}

float QtPlatform::nextRandom() {
    return random_.next();
}

void QtPlatform::processEvents() {
    // What the events change is drawn when the drill next waits, with whatever it changes
    // before then.
    repaintsHeld_.begin();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    repaintsHeld_.end();
}

void QtPlatform::waitForEvents(int ms) {
    if (exitRequested_) {
        return;
    }
    // The nested loop sleeps in the event dispatcher until an event or the timer comes.
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(ms);
    waits_.push_back(&loop);
    loop.exec();
    waits_.pop_back();
}

namespace {

// Children press Escape by accident: the praise stays until OK (or Enter, or Space) closes it.
class EscapeIgnored final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        return event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    }
};

}  // namespace

void QtPlatform::showMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle_, text, QMessageBox::Ok, parent);
    box.setFont(messageFont_);
    // Under Fusion the standard OK button carries an icon, whatever the box's own icon is.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    // A close from the window manager answers the box as OK does: its one button is also
    // its escape button, so exec() returns and the drill goes on to its end state. Only
    // the Escape key itself is kept from it.
    EscapeIgnored escape;
    box.installEventFilter(&escape);
    box.exec();
}

void QtPlatform::requestExit() {
    exitRequested_ = true;
    for (QEventLoop* loop : waits_) {
        loop->quit();
    }
    QCoreApplication::exit(0);
}

}  // namespace sansu::platform
