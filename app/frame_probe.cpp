// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/frame_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <utility>

namespace sansu::app {
namespace {

// Tells a caller when a widget's painting has reached the display server. An event filter waits
// for a paint event at which the condition holds, then queues flushed(), which makes the round
// trip and runs the callback. The free functions build on one such watcher. It is the widget's
// child, so a widget destroyed early takes it along and the callback never runs.
class PaintWatcher final : public QObject {
  public:
    PaintWatcher(QWidget& widget, std::function<bool()> shows, std::function<void()> done)
        : QObject(&widget), widget_(widget), shows_(std::move(shows)), done_(std::move(done)) {
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget_ && event->type() == QEvent::Paint && shows_()) {
            // With the filter gone, later paints cannot queue a second call.
            widget_.removeEventFilter(this);
            QMetaObject::invokeMethod(this, &PaintWatcher::flushed, Qt::QueuedConnection);
        }
        // False lets the paint go on to the widget.
        return false;
    }

  private:
    void flushed() {
        // Reading back one pixel waits until the server has handled the frame's requests.
        if (QScreen* screen = widget_.screen()) {
            const QPoint at = widget_.mapTo(widget_.window(), QPoint(0, 0));
            (void)screen->grabWindow(widget_.window()->winId(), at.x(), at.y(), 1, 1);
        }
        // Held in a local, the callback outlives this object even if it destroys the widget.
        const std::function<void()> done = std::move(done_);
        deleteLater();
        done();
    }

    QWidget& widget_;
    std::function<bool()> shows_;
    std::function<void()> done_;
};

}  // namespace

void whenPaintedOnScreen(QWidget& widget, std::function<bool()> shows, std::function<void()> done) {
    new PaintWatcher(widget, std::move(shows), std::move(done));
}

void whenFirstFrameShown(QWidget& window, std::function<void()> done) {
    whenPaintedOnScreen(
        window, [] { return true; }, std::move(done));
}

void exitAtFirstFrame(QWidget& window) {
    whenFirstFrameShown(window, [] {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
        std::printf("first-frame-ns: %lld\n", static_cast<long long>(ns));
        // Into a pipe stdout is fully buffered, so the line is pushed out at once.
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

}  // namespace sansu::app
