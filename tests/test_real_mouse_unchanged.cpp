// A mouse-only run of an earlier build of the program (SANSU_BASELINE_DRILL) and of this one,
// screen for screen: the start screen, a question with its hint shown, the verdict, and the
// question after it must be the same to the pixel. The wall clock is held still in both, so
// they draw the same questions; the millisecond clock runs on.
#include <QTest>
#include <array>
#include <csignal>

#include "support/drill_process.h"
#include "support/real_window.h"

using sansu::test::DrillProcess;
using sansu::test::grabScreen;

namespace {

constexpr std::array kMoments{"start screen", "question with its hint shown", "verdict",
                              "next question"};

// Mismatching pixels, or -1 when the sizes differ.
int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return -1;
    }
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return n;
}

}  // namespace

class TestRealMouseUnchanged : public QObject {
    Q_OBJECT

    // The screens of a mouse-only run of `binary`, one a moment; empty when it went wrong.
    static std::vector<QImage> playByMouse(const QString& binary) {
        QProcessEnvironment env = sansu::test::withoutLeakScan();
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SANSU_FAKETIME_LIBRARY));
        env.insert(QStringLiteral("FAKETIME"), QStringLiteral("2026-12-22 10:00:00"));
        env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
        DrillProcess drill(binary, env);
        std::vector<QImage> shots;
        if (!drill.start() || !drill.waitForWindow()) {
            return {};
        }
        const QRect strip = drill.onScreen(QStringLiteral("Label2"));
        const QRect hint = drill.onScreen(QStringLiteral("Label8"));
        QTest::qWait(300);
        shots.push_back(grabScreen());
        const QImage emptyStrip = grabScreen(strip);
        if (!drill.click(QStringLiteral("Command1"))) {
            return {};
        }
        const QImage question = sansu::test::waitForScreenChange(strip, emptyStrip);
        const QImage hiddenHint = grabScreen(hint);
        if (question.isNull() || !drill.click(QStringLiteral("Label3")) ||
            sansu::test::waitForScreenChange(hint, hiddenHint).isNull()) {
            return {};
        }
        shots.push_back(grabScreen());
        if (!drill.click(QStringLiteral("Command3(0)"))) {
            return {};
        }
        const QImage verdict = sansu::test::waitForScreenChange(strip, question);
        if (verdict.isNull()) {
            return {};
        }
        shots.push_back(grabScreen());
        QTest::qWait(3000);  // past the verdict and its pauses, the next question set up
        shots.push_back(grabScreen());
        drill.sendSignal(SIGTERM);
        drill.process().waitForFinished(5000);
        return shots;
    }

  private slots:
    void initTestCase() { SANSU_PREPARE_REAL_DISPLAY(); }

    void aMouseOnlyRunLooksAsBefore() {
        if (QByteArray(SANSU_BASELINE_DRILL).isEmpty()) {
            QSKIP("no earlier build to compare with (configure with SANSU_BASELINE_DRILL)");
        }
        const std::vector<QImage> before = playByMouse(QStringLiteral(SANSU_BASELINE_DRILL));
        const std::vector<QImage> now = playByMouse(QStringLiteral(SANSU_DRILL_BINARY));
        QCOMPARE(before.size(), kMoments.size());
        QCOMPARE(now.size(), kMoments.size());
        for (std::size_t i = 0; i < kMoments.size(); ++i) {
            const QString name = QString::fromLatin1(kMoments.at(i)).replace(u' ', u'-');
            sansu::test::saveScreenshot(before.at(i), QStringLiteral("mouse-before-") + name);
            sansu::test::saveScreenshot(now.at(i), QStringLiteral("mouse-now-") + name);
            const int differing = differingPixels(before.at(i), now.at(i));
            qInfo("%s: %d of %lld pixels differ", kMoments.at(i), differing,
                  static_cast<long long>(now.at(i).width()) * now.at(i).height());
            QVERIFY2(differing == 0, kMoments.at(i));
        }
    }
};

QTEST_MAIN(TestRealMouseUnchanged)
#include "test_real_mouse_unchanged.moc"
