// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own binary with Debian's screen reader, Orca, listening: what Orca says as a
// child clicks through the first questions, a story problem's formula step and the end of a
// run. Orca runs with no speech server and logs each utterance as a SPEECH OUTPUT line of
// its debug file; clicks come through the X server. Orca, the accessibility bus and the drill
// meet on a session bus the test starts for them. The test stays off it: on it, its own
// windowless Qt joined the accessibility bus too, and while it waited for a tool the drill got
// no click for as long as 16 s.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "support/drill_process.h"
#include "support/real_window.h"
#include "support/starting_points.h"

using sansu::test::atTheFirstEatenStory;
using sansu::test::atTheLastQuestion;
using sansu::test::DrillProcess;
using sansu::test::withoutLeakScan;

namespace {

constexpr int kSpeechTimeoutMs = 15000;
// Long enough for Orca to have said anything the drill told it along with what came before.
constexpr int kQuietMs = 1000;
// Longer than a wrong formula's recheck wait (400 ms) and the time a busy machine takes to
// handle a click: formula buttons that take clicks then mean the pick was wrong.
constexpr int kPickMs = 1000;

const QString kWindowName = QStringLiteral("ぴよまめ で おぼえる！ さんすう");
const QString kCountingHint = QStringLiteral(" １ が ひとつ だと ① だよ。");
const QString kEatenHint =
    QStringLiteral("さいしょ あった アメ から たべてしまう ときは ひきざんだね。");
const QString kRecheck = QStringLiteral(" よーく　問題を　見てみよう。大きい数だよ。");
const QString kAskForAnswer = QStringLiteral("\n\n こたえ は いくつかな。");
const QString kPraiseForFew = QStringLiteral("ぴよまめ　がんばれば　もっとおぼえられるよ！");

// Orca writes its debug file line by line only to a terminal; to a file it writes in blocks,
// so nothing could be waited for. A pseudo-terminal in raw mode passes the bytes on as they are.
class Terminal {
  public:
    Terminal() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
            return;
        }
        path_ = QString::fromLocal8Bit(::ptsname(master_));
        // Held open, so the master still reads after Orca closes its end.
        slave_ = ::open(path_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        termios raw{};
        if (slave_ < 0 || ::tcgetattr(slave_, &raw) != 0) {
            return;
        }
        ::cfmakeraw(&raw);
        ::tcsetattr(slave_, TCSANOW, &raw);
        reader_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
        QObject::connect(reader_.get(), &QSocketNotifier::activated, [this] { drain(); });
    }
    ~Terminal() {
        reader_.reset();
        for (const int fd : {slave_, master_}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    [[nodiscard]] bool isOpen() const { return reader_ != nullptr; }
    [[nodiscard]] const QString& path() const { return path_; }

    // Everything written so far.
    const QByteArray& text() {
        drain();
        return text_;
    }

  private:
    void drain() {
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::read(master_, chunk, sizeof chunk);
            if (n <= 0) {
                return;
            }
            text_.append(chunk, n);
        }
    }

    int master_ = -1;
    int slave_ = -1;
    QString path_;
    QByteArray text_;
    std::unique_ptr<QSocketNotifier> reader_;
};

// A session bus of its own, as a desktop session has.
class SessionBus {
  public:
    bool start() {
        daemon_.setStandardErrorFile(QProcess::nullDevice());  // its notes on each activation
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
        if (!daemon_.waitForStarted() ||
            !QTest::qWaitFor([this] { return daemon_.canReadLine(); }, 10000)) {
            return false;
        }
        address_ = QString::fromUtf8(daemon_.readLine().trimmed());
        return !address_.isEmpty();
    }
    ~SessionBus() {
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.terminate();
            daemon_.waitForFinished();
        }
    }

    // This environment, on this bus.
    [[nodiscard]] QProcessEnvironment on(QProcessEnvironment env) const {
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        return env;
    }

  private:
    QProcess daemon_;
    QString address_;
};

std::unique_ptr<SessionBus> bus;

// Orca, started by the test with a home of its own.
class Orca {
  public:
    ~Orca() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();  // Orca says goodbye and ends on SIGTERM
            if (!process_.waitForFinished(5000)) {
                process_.kill();
                process_.waitForFinished();
            }
        }
    }

    // Starts it and waits until it listens to the accessibility bus and has started its
    // event loop. Orca runs once per user: while another one runs (another test's), a new one
    // ends at once saying so, and is started again once that one has ended.
    bool startAndWaitUntilReady(int timeoutMs) {
        if (!home_.isValid() || !log_.isOpen()) {
            return false;
        }
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            launch();
            const auto left = [&] { return static_cast<int>(timeoutMs - clock.elapsed()); };
            const bool ready = QTest::qWaitFor(
                [this] {
                    return log_.text().contains("ORCA: Starting ATSPI registry.") ||
                           process_.state() == QProcess::NotRunning;
                },
                left());
            if (process_.state() != QProcess::NotRunning) {
                return ready;
            }
            output_ = process_.readAllStandardOutput();
            if (!output_.contains("Another screen reader process")) {
                return false;
            }
            QTest::qWait(std::min(1000, std::max(0, left())));
        }
        return false;
    }

    // What it printed when it would not start.
    [[nodiscard]] const QByteArray& output() const { return output_; }

    // Every utterance so far, in order. A timestamped debug line indents its further lines
    // by the stamp's width.
    QStringList utterances() {
        static const QRegularExpression line(
            QStringLiteral("SPEECH OUTPUT: '(.*?)'(?: voice=\\w+)? ?\\{"),
            QRegularExpression::DotMatchesEverythingOption);
        QString log = QString::fromUtf8(log_.text());
        log.replace(QStringLiteral("\n                  "), QStringLiteral("\n"));
        QStringList said;
        for (auto it = line.globalMatch(log); it.hasNext();) {
            said << it.next().captured(1);
        }
        return said;
    }

    // Waits for an utterance after the first `from` that `wanted` accepts; its index, or -1.
    template <typename Wanted>
    int waitFor(int from, Wanted wanted, int timeoutMs = kSpeechTimeoutMs) {
        int found = -1;
        const bool heard = QTest::qWaitFor(
            [&] {
                const QStringList said = utterances();
                for (int i = from; i < said.size(); ++i) {
                    if (wanted(said.at(i))) {
                        found = i;
                        return true;
                    }
                }
                return false;
            },
            timeoutMs);
        return heard ? found : -1;
    }

    int waitFor(int from, const QString& text, int timeoutMs = kSpeechTimeoutMs) {
        return waitFor(
            from, [&text](const QString& s) { return says(s, text); }, timeoutMs);
    }

    // Orca ends an utterance that has no closing punctuation with a full stop of its own.
    static bool says(const QString& utterance, const QString& text) {
        return utterance == text || utterance == text + u'.';
    }
    static bool saysVerdict(const QString& utterance) {
        return says(utterance, QStringLiteral("せいかい！")) ||
               says(utterance, QStringLiteral("あれれ！ちがうよ"));
    }

    QString log() { return QString::fromUtf8(log_.text()); }

  private:
    void launch() {
        QProcessEnvironment env = bus->on(QProcessEnvironment::systemEnvironment());
        for (const char* dir : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            env.remove(QString::fromLatin1(dir));
        }
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));  // its own words
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral("orca"), {QStringLiteral("-e"), QStringLiteral("speech"),
                                                QStringLiteral("--debug-file"), log_.path()});
    }

    QTemporaryDir home_;
    Terminal log_;
    QProcess process_;
    QByteArray output_;
};

std::unique_ptr<Orca> orca;

// What was said from `from` on, for failure messages.
QByteArray saidSince(int from) {
    return orca->utterances().mid(from).join(QStringLiteral(" | ")).toUtf8();
}

// The drill's binary, started once Orca listens, its window named to Orca.
struct Drill {
    explicit Drill(const QString& binary, const QStringList& arguments = {})
        : process(binary, bus->on(withoutLeakScan())) {
        process.setArguments(arguments);
    }
    DrillProcess process;

    bool start() {
        const int from = orca->utterances().size();
        return process.start() && process.waitForWindow(10000) &&
               orca->waitFor(from, kWindowName) >= 0;
    }
    // Clicks `name` and waits for an utterance that `wanted` accepts; its index, or -1.
    template <typename Wanted>
    int clickAndHear(const QString& name, Wanted wanted) {
        const int from = orca->utterances().size();
        if (!process.click(name)) {
            return -1;
        }
        return orca->waitFor(from, wanted);
    }
    int clickAndHear(const QString& name, const QString& text) {
        return clickAndHear(name, [&text](const QString& s) { return Orca::says(s, text); });
    }
    bool end() {
        return process.click(QStringLiteral("Command2")) &&
               process.process().waitForFinished(10000);
    }
};

// Whether the formula buttons take clicks, as the child sees it: black captions, not the grey
// of disabled ones.
bool formulaButtonsTakeClicks(const DrillProcess& drill) {
    const QImage face = sansu::test::grabScreen(
        drill.onScreen(QStringLiteral("Command4(0)")).adjusted(3, 3, -3, -3));
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            if (qGray(face.pixel(x, y)) < 64) {
                return true;
            }
        }
    }
    return false;
}

// Waits long enough for anything due to have been said; whether `text` was said since `from`.
bool heardDuringQuiet(int from, const QString& text) {
    QTest::qWait(kQuietMs);
    return orca->waitFor(from, text, 0) >= 0;
}

}  // namespace

class TestRealScreenReader : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        QVERIFY2(sansu::test::runTool(QStringLiteral("xdotool"), {QStringLiteral("version")}),
                 "needs xdotool");
        bus = std::make_unique<SessionBus>();
        QVERIFY2(bus->start(), "needs dbus-daemon");
        QElapsedTimer clock;
        clock.start();
        orca = std::make_unique<Orca>();
        QVERIFY2(orca->startAndWaitUntilReady(60000),
                 qPrintable("Orca did not start (needs orca and at-spi2-core): " + orca->output() +
                            orca->log().right(2000)));
        qInfo("Orca ready after %lld ms", static_cast<long long>(clock.elapsed()));
    }

    void cleanupTestCase() {
        orca.reset();
        bus.reset();
    }

    // The question, not the hidden hint; the hint once revealed; the verdict; the next
    // question with its hint, which stays revealed.
    void firstQuestions() {
        Drill drill(QStringLiteral(SANSU_DRILL_BINARY));
        QVERIFY(drill.start());
        static const QRegularExpression counting(
            QStringLiteral("^ １ が \\d+ こ あると いくつかな。\n$"));
        const auto isQuestion = [](const QString& s) { return counting.match(s).hasMatch(); };

        const int first = drill.clickAndHear(QStringLiteral("Command1"), isQuestion);
        QVERIFY2(first >= 0, saidSince(0));
        QVERIFY2(!heardDuringQuiet(first, kCountingHint), saidSince(first));

        const int hint = drill.clickAndHear(QStringLiteral("Label3"), kCountingHint);
        QVERIFY2(hint > first, saidSince(first));

        for (int question = 2; question <= 3; ++question) {
            const int from = orca->utterances().size();
            const int verdict =
                drill.clickAndHear(QStringLiteral("Command3(0)"), Orca::saysVerdict);
            QVERIFY2(verdict >= from, saidSince(from));
            const int next = orca->waitFor(verdict + 1, isQuestion);
            QVERIFY2(next > verdict, saidSince(from));
            QVERIFY2(orca->waitFor(next + 1, kCountingHint) > next, saidSince(from));
        }

        // Hidden again, the next question comes without its hint.
        QVERIFY(drill.process.click(QStringLiteral("Label3")));
        const int from = orca->utterances().size();
        QVERIFY(drill.process.click(QStringLiteral("Command3(0)")));
        const int fourth = orca->waitFor(orca->waitFor(from, Orca::saysVerdict) + 1, isQuestion);
        QVERIFY2(fourth > from, saidSince(from));
        QVERIFY2(!heardDuringQuiet(fourth, kCountingHint), saidSince(from));
        QVERIFY(drill.end());
    }

    // With the hint revealed: the story and its hint, the recheck after a wrong formula, then
    // the explanation, the bond diagram's boxes one by one, and the request for the answer.
    void formulaStep() {
        Drill drill(QStringLiteral(SANSU_DRILL_STARTING_AT_BINARY), {atTheFirstEatenStory()});
        QVERIFY(drill.start());
        static const QRegularExpression eaten(QStringLiteral(
            "^アメ が (\\d) コ あります。\n(\\d) コ　たべると　なんこ に なるかな。\n\nしき は "
            "どれかな。$"));
        QRegularExpressionMatch story;
        const int asked = drill.clickAndHear(QStringLiteral("Command1"), [&story](auto& s) {
            story = eaten.match(s);
            return story.hasMatch();
        });
        QVERIFY2(asked >= 0, saidSince(0));
        const QString n = story.captured(1);
        const QString m = story.captured(2);
        QVERIFY2(drill.clickAndHear(QStringLiteral("Label3"), kEatenHint) > asked,
                 saidSince(asked));

        const QString explanation =
            QStringLiteral("そうだね。さいしょの %1 からたべたから%1 - %2 = だね。").arg(n, m);
        // Which button is right is not known from outside: try them in turn. The first wrong
        // pick brings the recheck message; a later one leaves the hint line as it is, and the
        // formula buttons, grey meanwhile, take clicks again.
        int explained = -1;
        bool rechecked = false;
        for (int pick = 0; pick < 3 && explained < 0; ++pick) {
            const int from = orca->utterances().size();
            QVERIFY(drill.process.click(QStringLiteral("Command4(%1)").arg(pick)));
            QElapsedTimer sincePick;
            sincePick.start();
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             explained = orca->waitFor(from, explanation, 0);
                             return explained >= 0 || (sincePick.elapsed() > kPickMs &&
                                                       formulaButtonsTakeClicks(drill.process));
                         },
                         kSpeechTimeoutMs),
                     saidSince(from));
            if (explained < 0) {
                QVERIFY2(rechecked || orca->waitFor(from, kRecheck, 0) >= 0, saidSince(from));
                rechecked = true;
            }
        }
        QVERIFY(explained >= 0);
        QVERIFY(!formulaButtonsTakeClicks(drill.process));
        int at = explained;
        for (const QString& box : {n, m, QStringLiteral("?")}) {
            const int said = orca->waitFor(at + 1, box);
            QVERIFY2(said > at, saidSince(explained));
            at = said;
        }
        QVERIFY2(orca->waitFor(at + 1, explanation + kAskForAnswer) > at, saidSince(explained));
        QVERIFY2(!orca->utterances().mid(explained).contains(kRecheck), saidSince(explained));
        QVERIFY(drill.end());
    }

    // The last answer's verdict, then the praise in its message box.
    void praise() {
        Drill drill(QStringLiteral(SANSU_DRILL_STARTING_AT_BINARY), {atTheLastQuestion()});
        QVERIFY(drill.start());
        static const QRegularExpression last(
            QStringLiteral("^(0\\.\\d|1)cm\\(ｾﾝﾁ\\) は なんmm\\(ﾐﾘ\\)でしょうか\\.?$"));
        const int asked = drill.clickAndHear(
            QStringLiteral("Command1"), [](const QString& s) { return last.match(s).hasMatch(); });
        QVERIFY2(asked >= 0, saidSince(0));
        const int verdict = drill.clickAndHear(QStringLiteral("Command3(0)"), Orca::saysVerdict);
        QVERIFY2(verdict > asked, saidSince(asked));
        QVERIFY2(orca->waitFor(verdict + 1, kPraiseForFew) > verdict, saidSince(asked));
    }
};

QTEST_MAIN(TestRealScreenReader)
#include "test_real_screen_reader.moc"
