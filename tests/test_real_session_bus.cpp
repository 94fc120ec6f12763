// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's binary on desks with and without a D-Bus session bus: a kiosk, a bare X
// server or a script has none, and a request to end must still end it at once, with
// nothing new on standard error; where a bus and the accessibility bus are, the drill
// still reaches them.
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <optional>
#include <vector>

#include "support/drill_process.h"
#include "support/real_window.h"

using sansu::test::DrillProcess;
using sansu::test::runTool;

namespace {

constexpr int kRuns = 5;
constexpr qint64 kEndWithinMs = 300;

const QString kBusVariable = QStringLiteral("DBUS_SESSION_BUS_ADDRESS");

enum class Bus {
    NoAddress,         // as on a bare desk: libdbus autolaunches one only where it can
    AddressOfNothing,  // an address left behind by a bus that is gone
    Session,
    SessionWithAccessibility,
};

// A private session bus for one test, torn down with it.
class SessionBus {
  public:
    explicit SessionBus(const QProcessEnvironment& environment) {
        daemon_.setProcessEnvironment(environment);
        // As root it complains about its file limit; that is the daemon's, not the drill's.
        daemon_.setStandardErrorFile(QProcess::nullDevice());
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
        if (daemon_.waitForStarted() && daemon_.waitForReadyRead(5000)) {
            address_ = QString::fromUtf8(daemon_.readLine().trimmed());
        }
    }
    ~SessionBus() {
        daemon_.terminate();
        if (!daemon_.waitForFinished(2000)) {
            daemon_.kill();
            daemon_.waitForFinished();
        }
    }
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    [[nodiscard]] const QString& address() const { return address_; }

  private:
    QProcess daemon_;
    QString address_;
};

std::optional<QByteArray> callOn(const QString& bus, const QStringList& call) {
    return runTool(
        QStringLiteral("dbus-send"),
        QStringList{QStringLiteral("--bus=") + bus, QStringLiteral("--print-reply")} + call);
}

// The accessibility bus's address, once the session bus has started its launcher.
std::optional<QString> accessibilityBus(const QString& sessionBus) {
    const auto reply =
        callOn(sessionBus, {QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                            QStringLiteral("org.a11y.Bus.GetAddress")});
    if (!reply) {
        return std::nullopt;
    }
    const auto match =
        QRegularExpression(QStringLiteral("string \"([^\"]+)\"")).match(QString::fromUtf8(*reply));
    return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

// The processes whose applications the accessibility registry lists: what a screen reader
// finds on the desk.
QList<qint64> registeredApplications(const QString& a11yBus) {
    QList<qint64> pids;
    const auto children =
        callOn(a11yBus, {QStringLiteral("--dest=org.a11y.atspi.Registry"),
                         QStringLiteral("/org/a11y/atspi/accessible/root"),
                         QStringLiteral("org.a11y.atspi.Accessible.GetChildren")});
    if (!children) {
        return pids;
    }
    const QRegularExpression uniqueName(QStringLiteral("string \"(:[0-9.]+)\""));
    for (auto it = uniqueName.globalMatch(QString::fromUtf8(*children)); it.hasNext();) {
        const auto pid =
            callOn(a11yBus, {QStringLiteral("--dest=org.freedesktop.DBus"),
                             QStringLiteral("/org/freedesktop/DBus"),
                             QStringLiteral("org.freedesktop.DBus.GetConnectionUnixProcessID"),
                             QStringLiteral("string:") + it.next().captured(1)});
        const auto number = QRegularExpression(QStringLiteral("uint32 ([0-9]+)"))
                                .match(QString::fromUtf8(pid.value_or(QByteArray())));
        if (number.hasMatch()) {
            pids.append(number.captured(1).toLongLong());
        }
    }
    return pids;
}

}  // namespace

Q_DECLARE_METATYPE(Bus)

class TestRealSessionBus : public QObject {
    Q_OBJECT

    // The desk's environment, with a runtime folder of its own as a login gives one, so
    // that what the drill prints is the drill's.
    [[nodiscard]] QProcessEnvironment desk() const {
        QProcessEnvironment env = sansu::test::withoutLeakScan();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env.remove(kBusVariable);
        return env;
    }

  private slots:
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        QVERIFY(runtime_.isValid());
        QVERIFY(QFile::setPermissions(runtime_.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void endsAtOnceWithOrWithoutABus_data() {
        QTest::addColumn<Bus>("bus");
        QTest::newRow("an address where no bus listens") << Bus::AddressOfNothing;
        QTest::newRow("a session bus") << Bus::Session;
        QTest::newRow("a session bus and the accessibility bus") << Bus::SessionWithAccessibility;
        // Last: where libdbus can autolaunch a bus, that one outlives the row on this display.
        QTest::newRow("no bus address") << Bus::NoAddress;
    }
    void endsAtOnceWithOrWithoutABus() {
        QFETCH(Bus, bus);
#if defined(__SANITIZE_ADDRESS__)
        if (bus == Bus::NoAddress) {
            QSKIP(
                "under AddressSanitizer the drill is given an address (drill_process.h): "
                "libdbus's launcher child can hang on the sanitizer's allocator");
        }
#endif
        QProcessEnvironment env = desk();
        std::optional<SessionBus> session;
        if (bus == Bus::AddressOfNothing) {
            env.insert(kBusVariable, QStringLiteral("unix:path=") + runtime_.filePath("gone"));
        } else if (bus == Bus::Session || bus == Bus::SessionWithAccessibility) {
            session.emplace(env);
            QVERIFY2(!session->address().isEmpty(), "dbus-daemon gave no address");
            env.insert(kBusVariable, session->address());
            if (bus == Bus::SessionWithAccessibility) {
                QVERIFY2(accessibilityBus(session->address()), "no accessibility bus");
            }
        }

        std::vector<qint64> times;
        for (int run = 0; run < kRuns; ++run) {
            DrillProcess drill(QStringLiteral(SANSU_DRILL_BINARY), env);
            QVERIFY(drill.start());
            QVERIFY(drill.waitForWindow());
            QElapsedTimer sinceSignal;
            sinceSignal.start();
            drill.sendSignal(SIGTERM);
            QVERIFY(drill.process().waitForFinished(5000));
            times.push_back(sinceSignal.elapsed());
            QCOMPARE(drill.process().exitStatus(), QProcess::NormalExit);
            QCOMPARE(drill.process().exitCode(), 0);
            const QByteArray said = drill.process().readAllStandardError();
            QVERIFY2(said.isEmpty(), said.constData());
        }
        std::sort(times.begin(), times.end());
        const qint64 median = times.at(times.size() / 2);
        qInfo("ended %lld ms after SIGTERM (median of %d; %lld to %lld)", median, kRuns,
              times.front(), times.back());
        QVERIFY2(median <= kEndWithinMs, qPrintable(QStringLiteral("median %1 ms").arg(median)));
    }

    // Where the desk has a bus, the drill registers with the accessibility registry, as a
    // screen reader needs it to.
    void reachesTheAccessibilityBus() {
        QProcessEnvironment env = desk();
        SessionBus session(env);
        QVERIFY2(!session.address().isEmpty(), "dbus-daemon gave no address");
        env.insert(kBusVariable, session.address());
        const auto a11yBus = accessibilityBus(session.address());
        QVERIFY2(a11yBus, "no accessibility bus");

        DrillProcess drill(QStringLiteral(SANSU_DRILL_BINARY), env);
        QVERIFY(drill.start());
        QVERIFY(drill.waitForWindow());
        // The registry is started on demand; on a machine busy with other tests that can
        // take seconds.
        QTRY_VERIFY_WITH_TIMEOUT(
            registeredApplications(*a11yBus).contains(drill.process().processId()), 20000);
        drill.sendSignal(SIGTERM);
        QVERIFY(drill.process().waitForFinished(5000));
        QCOMPARE(drill.process().exitCode(), 0);
    }

  private:
    QTemporaryDir runtime_;
};

QTEST_MAIN(TestRealSessionBus)
#include "test_real_session_bus.moc"
