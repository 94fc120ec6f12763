// The program's own binary on a real X display, met from outside the way a desk meets it:
// the system asks it to end, clicks come through the X server.
#include <QElapsedTimer>
#include <QTest>
#include <csignal>

#include "support/drill_process.h"
#include "support/real_window.h"

using sansu::test::DrillProcess;

namespace {

QString drillBinary() {
    return QStringLiteral(SANSU_DRILL_BINARY);
}

// For timing the end: under AddressSanitizer the leak scan at exit alone takes 200 ms or
// more, which is the tool's time, not the program's.
QProcessEnvironment withoutLeakScan() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
#if defined(__SANITIZE_ADDRESS__)
    QStringList options = env.value(QStringLiteral("ASAN_OPTIONS")).split(u':', Qt::SkipEmptyParts);
    options << QStringLiteral("detect_leaks=0");
    env.insert(QStringLiteral("ASAN_OPTIONS"), options.join(u':'));
#endif
    return env;
}

}  // namespace

class TestRealProgram : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        QVERIFY2(sansu::test::runTool(QStringLiteral("xdotool"), {QStringLiteral("version")}),
                 "needs xdotool");
    }

    void terminationEndsLikeTheExitButton_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("duringVerdict");
        QTest::newRow("SIGTERM at the start screen") << SIGTERM << false;
        QTest::newRow("SIGINT at the start screen") << SIGINT << false;
        QTest::newRow("SIGTERM in the pause after an answer") << SIGTERM << true;
        QTest::newRow("SIGINT in the pause after an answer") << SIGINT << true;
    }
    void terminationEndsLikeTheExitButton() {
        QFETCH(int, signal);
        QFETCH(bool, duringVerdict);
        DrillProcess drill(drillBinary(), withoutLeakScan());
        QVERIFY(drill.start());
        QVERIFY(drill.waitForWindow());
        if (duringVerdict) {
            // The question strip shows the question, then the verdict, which stays a second
            // or more while the drill pauses.
            const QRect strip = drill.onScreen(QStringLiteral("Label2"));
            const QImage empty = sansu::test::grabScreen(strip);
            QVERIFY(drill.click(QStringLiteral("Command1")));
            const QImage question = sansu::test::waitForScreenChange(strip, empty);
            QVERIFY2(!question.isNull(), "no question after the start click");
            QVERIFY(drill.click(QStringLiteral("Command3(0)")));
            QVERIFY2(!sansu::test::waitForScreenChange(strip, question).isNull(),
                     "no verdict after the answer click");
        }

        QElapsedTimer sinceSignal;
        sinceSignal.start();
        drill.sendSignal(signal);
        QVERIFY(drill.process().waitForFinished(5000));
        const qint64 ms = sinceSignal.elapsed();
        QCOMPARE(drill.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(drill.process().exitCode(), 0);
        QVERIFY2(ms <= 300, qPrintable(QStringLiteral("ended %1 ms after the signal").arg(ms)));
    }

    void missingJapaneseFontsAreNamed_data() {
        QTest::addColumn<bool>("latinOnly");
        QTest::newRow("Latin fonts only") << true;
        QTest::newRow("the Japanese fonts installed") << false;
    }
    void missingJapaneseFontsAreNamed() {
        QFETCH(bool, latinOnly);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (latinOnly) {
            env.insert(QStringLiteral("FONTCONFIG_FILE"), QStringLiteral(SANSU_LATIN_FONTS_CONF));
        }
        DrillProcess drill(drillBinary(), env);
        QVERIFY(drill.start());
        QVERIFY2(drill.waitForWindow(), "the drill must start all the same");
        drill.sendSignal(SIGTERM);
        QVERIFY(drill.process().waitForFinished(5000));
        QCOMPARE(drill.process().exitCode(), 0);

        QList<QByteArray> naming;
        for (const QByteArray& line : drill.process().readAllStandardError().split('\n')) {
            if (line.contains("fonts-ipafont")) {
                naming.append(line);
            }
        }
        QCOMPARE(naming.size(), latinOnly ? 1 : 0);
        if (latinOnly) {
            QVERIFY2(naming[0].startsWith("sansu-drill: no Japanese font is installed") &&
                         naming[0].contains("fonts-ipafont-gothic") &&
                         naming[0].contains("fonts-ipafont-mincho"),
                     naming[0].constData());
        }
    }
};

QTEST_MAIN(TestRealProgram)
#include "test_real_program.moc"
