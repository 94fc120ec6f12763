// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame probe the benchmarks time start-up and clicks with: it must fire after the
// paint that shows a change, once; the program itself never carries it.
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "app/frame_probe.h"

namespace {

// Counts paints that have finished, which an event filter cannot see.
class PaintCountingLabel final : public QLabel {
  public:
    using QLabel::QLabel;
    int finishedPaints = 0;
    QString lastPaintedText;

  protected:
    // The base class paints first and the counter moves afterwards, so a count above zero means
    // that a paint is complete. The text is stored at that moment, which lets a test ask what the
    // last frame showed even if the label has changed since.
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        ++finishedPaints;
        lastPaintedText = text();
    }
};

// Starts from the parent's environment, so the child keeps its other settings, and replaces just
// the platform plugin so that it needs no display.
QProcessEnvironment headless() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// The drill's reported time is held between two of these readings, so both sides must count from
// the same clock and epoch.
qint64 steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs the event loop until `done` or two seconds have passed.
void runUntil(const std::function<bool()>& done) {
    // Running out of time is not reported: the function simply returns, so callers check their
    // condition again afterwards. The condition is polled every 5 ms from inside a nested event
    // loop.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    poll.start(5);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

class TestFrameProbe : public QObject {
    Q_OBJECT
  private slots:
    void firesOnceAfterThePaintThatShowsTheChange() {
        PaintCountingLabel label(QStringLiteral("before"));
        label.resize(200, 40);
        int calls = 0;
        QString paintedWhenCalled;
        sansu::app::whenPaintedOnScreen(
            label, [&] { return label.text() == QLatin1String("after"); },
            [&] {
                ++calls;
                paintedWhenCalled = label.lastPaintedText;
            });
        label.show();
        runUntil([&] { return label.finishedPaints > 0; });
        QVERIFY(label.finishedPaints > 0);
        // Gives a probe that wrongly reacted to the "before" frame a chance to fire before the
        // count is checked.
        QCoreApplication::processEvents();
        QCOMPARE(calls, 0);

        label.setText(QStringLiteral("after"));
        runUntil([&] { return calls > 0; });
        QCOMPARE(calls, 1);
        QCOMPARE(paintedWhenCalled, QStringLiteral("after"));

        const int paints = label.finishedPaints;
        // The condition becomes false and then true again, and one more paint follows. A probe
        // that stayed armed would call a second time here.
        label.setText(QStringLiteral("again"));
        label.setText(QStringLiteral("after"));
        runUntil([&] { return label.finishedPaints > paints; });
        QCOMPARE(calls, 1);
    }

    void drillReportsItsFirstFrameAndEnds() {
        QProcess drill;
        drill.setProcessEnvironment(headless());
        const qint64 before = steadyNs();
        drill.start(QStringLiteral(SANSU_DRILL_FIRST_FRAME_BINARY), {});
        QVERIFY(drill.waitForFinished(10000));
        const qint64 after = steadyNs();
        QCOMPARE(drill.exitStatus(), QProcess::NormalExit);
        QCOMPARE(drill.exitCode(), 0);

        const QByteArray out = drill.readAllStandardOutput().trimmed();
        QVERIFY2(out.startsWith("first-frame-ns: "), out.constData());
        bool number = false;
        // Takes what follows the first space, so "first-frame-ns: 123" gives 123; `number` turns
        // false if the rest is not a plain integer.
        const qint64 frame = out.mid(out.indexOf(' ') + 1).toLongLong(&number);
        QVERIFY(number);
        QVERIFY(before < frame);
        QVERIFY(frame < after);
    }

    void theProgramItselfKeepsRunning() {
        QProcess drill;
        drill.setProcessEnvironment(headless());
        drill.start(QStringLiteral(SANSU_DRILL_BINARY), {});
        QVERIFY(drill.waitForStarted());
        // Here a timeout is the success: the process must still be running after 1.5 seconds.
        QVERIFY(!drill.waitForFinished(1500));
        drill.kill();
        // Waits for the killed process to end, so that its output is complete when it is read.
        drill.waitForFinished();
        QVERIFY(!drill.readAllStandardOutput().contains("first-frame"));
    }
};

QTEST_MAIN(TestFrameProbe)
#include "test_frame_probe.moc"
