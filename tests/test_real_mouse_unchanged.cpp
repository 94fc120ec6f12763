// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// A mouse-only run of an earlier build of the program (SANSU_BASELINE_DRILL) and of this one,
// screen for screen: the start screen, a question with its hint shown, the verdict, the
// question after it and, answered through to the first story problem, its bond diagram must
// be the same to the pixel. The wall clock is held still in both, so they draw the same
// questions; the millisecond clock runs on.
#include <QTest>
#include <array>
#include <csignal>

#include "drill/category_table.h"
#include "support/drill_process.h"
#include "support/real_window.h"

using sansu::test::DrillProcess;
using sansu::test::grabScreen;
using sansu::test::waitForScreenChange;

namespace {

constexpr std::array kMoments{"start screen", "question with its hint shown", "verdict",
                              "next question", "story problem's bond diagram"};

// Answers the question on the strip with the first answer button and waits for the next
// question; false when it never comes.
bool answerAndWaitForTheNext(DrillProcess& drill, const QRect& strip, const QImage& emptyStrip) {
    const QImage question = grabScreen(strip);
    if (!drill.click(QStringLiteral("Command3(0)"))) {
        return false;
    }
    // The verdict, perhaps the emptied strip, then the next question.
    QImage now = waitForScreenChange(strip, question);
    for (int changes = 0; !now.isNull() && changes < 3; ++changes) {
        now = waitForScreenChange(strip, now);
        if (!now.isNull() && now != emptyStrip) {
            return true;
        }
    }
    return false;
}

// Picks the formulas of the story on the screen in turn until the bond diagram fills in
// and the answer buttons come; false when they never do.
bool pickTheFormula(DrillProcess& drill) {
    const QRect bond = drill.onScreen(QStringLiteral("Label1(0)"));
    const QRect answer = drill.onScreen(QStringLiteral("Command3(0)"));
    const QImage noDiagram = grabScreen(bond);
    const QImage noAnswers = grabScreen(answer);
    for (int i = 0; i < 3; ++i) {
        if (!drill.click(QStringLiteral("Command4(%1)").arg(i))) {
            return false;
        }
        // A wrong one gives the buttons back after a short pause.
        if (!waitForScreenChange(bond, noDiagram, 1500).isNull()) {
            return !waitForScreenChange(answer, noAnswers, 5000).isNull();
        }
    }
    return false;
}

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
        // The first question is answered; the hint stays shown.
        const int firstStory =
            sansu::drill::categoryEntry(sansu::drill::Category::AppliedAddition).firstCount();
        for (int answered = 1; answered < firstStory; ++answered) {
            if (!answerAndWaitForTheNext(drill, strip, emptyStrip)) {
                qWarning("no question after answer %d", answered);
                return {};
            }
        }
        if (!pickTheFormula(drill)) {
            return {};
        }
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
        QStringList differ;
        for (std::size_t i = 0; i < kMoments.size(); ++i) {
            const QString name = QString::fromLatin1(kMoments.at(i)).replace(u' ', u'-');
            sansu::test::saveScreenshot(before.at(i), QStringLiteral("mouse-before-") + name);
            sansu::test::saveScreenshot(now.at(i), QStringLiteral("mouse-now-") + name);
            const int differing = differingPixels(before.at(i), now.at(i));
            qInfo("%s: %d of %lld pixels differ", kMoments.at(i), differing,
                  static_cast<long long>(now.at(i).width()) * now.at(i).height());
            if (differing != 0) {
                differ << QString::fromUtf8(kMoments.at(i));
            }
        }
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestRealMouseUnchanged)
#include "test_real_mouse_unchanged.moc"
