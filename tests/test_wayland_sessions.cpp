// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's binary in the Wayland session of a real compositor, started headless by
// tests/wayland/run_session.sh (SANSU_COMPOSITOR: weston, sway or mutter; DISPLAY set where
// the compositor runs an X server). The drill meets the session as people have it: with
// Qt's Wayland platform installed it runs on the compositor itself; without it (GNOME's
// default), through the compositor's X server; with neither, it says what is missing.
// What the compositor shows is read from the compositor: sway's IPC, the X server's window
// manager state, or the states the compositor gives the drill's window, which Qt logs.
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "support/drill_process.h"
#include "support/real_window.h"
#include "support/starting_points.h"
#include "support/without_wayland_platform.h"

using sansu::test::runTool;

namespace {

enum class Compositor { Weston, Sway, Mutter };

Compositor compositor() {
    const QString name = qEnvironmentVariable("SANSU_COMPOSITOR");
    if (name == QLatin1String("sway")) {
        return Compositor::Sway;
    }
    return name == QLatin1String("mutter") ? Compositor::Mutter : Compositor::Weston;
}

bool hasXServer() {
    return !qEnvironmentVariableIsEmpty("DISPLAY");
}

const QSize kOutput(1920, 1080);

// How the drill meets the session: Qt's Wayland platform installed or not.
enum class Toolkit { WithWayland, WithoutWayland };

// What the compositor shows of one drill.
struct Seen {
    int windows = 0;              // its windows on the screen
    bool fullScreen = false;      // its window fills the output as a full-screen window
    std::optional<bool> focused;  // where the compositor has a focus to tell
    bool urgent = false;          // sway's mark for a window that asked for the front
    QString workspace;            // sway's workspace of the window
};

// The environment a drill starts with: the session's, with Qt told to log the window states
// the compositor configures, each message led by its kind, so that a warning stands out.
QProcessEnvironment drillEnvironment() {
    QProcessEnvironment env = sansu::test::withoutLeakScan();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.wayland.debug=true"));
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"),
               QStringLiteral("%{type} %{category}: %{message}"));
    return sansu::test::withoutBusLauncherUnderSanitizer(env);
}

class Drill {
  public:
    Drill(Toolkit toolkit, const QString& binary,
          const QProcessEnvironment& env = drillEnvironment())
        : toolkit_(toolkit), binary_(binary) {
        process.setProcessEnvironment(env);
        if (toolkit == Toolkit::WithoutWayland) {
            withoutWayland_.emplace(binary);
            binary_ = withoutWayland_->binary();
        }
    }
    ~Drill() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    Drill(const Drill&) = delete;
    Drill& operator=(const Drill&) = delete;

    bool start(const QStringList& args = {}) {
        if (binary_.isEmpty()) {
            return false;
        }
        process.start(binary_, args);
        return process.waitForStarted();
    }
    [[nodiscard]] qint64 pid() const { return process.processId(); }
    [[nodiscard]] Toolkit toolkit() const { return toolkit_; }
    // Everything it wrote to standard error so far.
    QByteArray errors() {
        errors_ += process.readAllStandardError();
        return errors_;
    }
    // The lines of standard error that are neither empty nor Qt's log of window states.
    QByteArrayList strayLines() {
        QByteArrayList stray;
        for (const QByteArray& line : errors().split('\n')) {
            if (!line.isEmpty() && !line.startsWith("debug qt.qpa.wayland: ")) {
                stray << line;
            }
        }
        return stray;
    }
    // The size and states of the compositor's last configure of its window, as Qt applied it.
    std::optional<std::pair<QSize, QString>> lastConfigure() {
        static const QRegularExpression applied(QStringLiteral(
            R"(Applied pending xdg_toplevel configure event: QSize\((\d+), (\d+)\) QFlags<Qt::WindowState>\(([^)]*)\))"));
        std::optional<std::pair<QSize, QString>> last;
        auto it = applied.globalMatch(QString::fromUtf8(errors()));
        while (it.hasNext()) {
            const auto m = it.next();
            last = std::pair(QSize(m.captured(1).toInt(), m.captured(2).toInt()), m.captured(3));
        }
        return last;
    }

    QProcess process;

  private:
    Toolkit toolkit_;
    std::optional<sansu::test::WithoutWaylandPlatform> withoutWayland_;
    QString binary_;
    QByteArray errors_;
};

QString drillBinary() {
    return QStringLiteral(SANSU_DRILL_BINARY);
}

// --- sway: its IPC -------------------------------------------------------------------------

std::optional<QByteArray> swaymsg(const QStringList& args) {
    return runTool(QStringLiteral("swaymsg"), args);
}

struct SwayView {
    qint64 id = 0;
    QRect area;
    bool fullScreen = false;
    bool focused = false;
    bool urgent = false;
    QString workspace;
};

void collectSwayViews(const QJsonObject& node, const QString& workspace, qint64 pid,
                      QList<SwayView>& views) {
    const QString here = node.value(QLatin1String("type")).toString() == QLatin1String("workspace")
                             ? node.value(QLatin1String("name")).toString()
                             : workspace;
    if (node.value(QLatin1String("pid")).toInteger() == pid) {
        const QJsonObject rect = node.value(QLatin1String("rect")).toObject();
        views.append(
            {node.value(QLatin1String("id")).toInteger(),
             QRect(rect.value(QLatin1String("x")).toInt(), rect.value(QLatin1String("y")).toInt(),
                   rect.value(QLatin1String("width")).toInt(),
                   rect.value(QLatin1String("height")).toInt()),
             node.value(QLatin1String("fullscreen_mode")).toInt() == 1,
             node.value(QLatin1String("focused")).toBool(),
             node.value(QLatin1String("urgent")).toBool(), here});
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        const QJsonArray nodes = node.value(QLatin1String(children)).toArray();
        for (const auto& child : nodes) {
            collectSwayViews(child.toObject(), here, pid, views);
        }
    }
}

// The windows of process `pid` in sway's tree.
QList<SwayView> swayViewsOf(qint64 pid) {
    QList<SwayView> views;
    if (const auto tree = swaymsg({QStringLiteral("-t"), QStringLiteral("get_tree")})) {
        collectSwayViews(QJsonDocument::fromJson(*tree).object(), {}, pid, views);
    }
    return views;
}

Seen seenBySway(qint64 pid) {
    Seen seen;
    seen.focused = false;
    for (const SwayView& view : swayViewsOf(pid)) {
        ++seen.windows;
        if (view.fullScreen && view.area == QRect(QPoint(), kOutput)) {
            seen.fullScreen = true;
            seen.workspace = view.workspace;
        }
        seen.focused = *seen.focused || view.focused;
        seen.urgent = seen.urgent || view.urgent;
    }
    return seen;
}

// --- an X server in the compositor: the window manager's state -------------------------------

QStringList xWindowsOf(qint64 pid) {
    const auto found = runTool(QStringLiteral("xdotool"),
                               {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                QStringLiteral("--pid"), QString::number(pid)},
                               2000);
    return found ? QString::fromLatin1(found->trimmed()).split(u'\n', Qt::SkipEmptyParts)
                 : QStringList();
}

// The window manager holds the X window full screen, over the whole output.
bool xFullScreen(const QString& window) {
    const auto state = runTool(QStringLiteral("xprop"),
                               {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")});
    const auto place =
        runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), window});
    return state && state->contains("_NET_WM_STATE_FULLSCREEN") && place &&
           place->contains("Position: 0,0") &&
           place->contains(QStringLiteral("Geometry: %1x%2")
                               .arg(kOutput.width())
                               .arg(kOutput.height())
                               .toLatin1());
}

Seen seenThroughX(qint64 pid) {
    Seen seen;
    const QStringList windows = xWindowsOf(pid);
    seen.windows = static_cast<int>(windows.size());
    seen.fullScreen = std::any_of(windows.cbegin(), windows.cend(), xFullScreen);
    if (compositor() == Compositor::Mutter) {
        // weston's headless backend has no seat, so nothing there ever has the focus.
        const auto active =
            runTool(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
        const QString id =
            active ? QString::fromLatin1(active->trimmed()).section(u' ', -1) : QString();
        seen.focused = std::any_of(windows.cbegin(), windows.cend(), [&](const QString& w) {
            return w.toULongLong() == id.toULongLong(nullptr, 16);
        });
    }
    return seen;
}

// --- on the compositor itself: the states it configures ------------------------------------

Seen seenInConfigure(Drill& drill) {
    Seen seen;
    const auto last = drill.lastConfigure();
    if (!last || drill.process.state() != QProcess::Running) {
        return seen;
    }
    seen.windows = 1;
    seen.fullScreen =
        last->first == kOutput && last->second.contains(QLatin1String("WindowFullScreen"));
    if (compositor() == Compositor::Mutter) {
        seen.focused = last->second.contains(QLatin1String("WindowActive"));
    }
    return seen;
}

Seen look(Drill& drill) {
    if (compositor() == Compositor::Sway) {
        return seenBySway(drill.pid());
    }
    return drill.toolkit() == Toolkit::WithWayland ? seenInConfigure(drill)
                                                   : seenThroughX(drill.pid());
}

QByteArray describe(const Seen& s) {
    return QStringLiteral("windows %1, full screen %2, focused %3, urgent %4, workspace '%5'")
        .arg(s.windows)
        .arg(s.fullScreen)
        .arg(s.focused ? QString::number(int(*s.focused)) : QStringLiteral("n/a"))
        .arg(s.urgent)
        .arg(s.workspace)
        .toUtf8();
}

// --- mutter's input, through its remote-desktop service on the session bus -----------------

class MutterKeyboard {
  public:
    MutterKeyboard() {
        QDBusInterface desktop(QStringLiteral("org.gnome.Mutter.RemoteDesktop"),
                               QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
                               QStringLiteral("org.gnome.Mutter.RemoteDesktop"));
        const QDBusReply<QDBusObjectPath> path = desktop.call(QStringLiteral("CreateSession"));
        if (!path.isValid()) {
            return;
        }
        session_ = std::make_unique<QDBusInterface>(
            QStringLiteral("org.gnome.Mutter.RemoteDesktop"), path.value().path(),
            QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session"));
        if (session_->call(QStringLiteral("Start")).type() == QDBusMessage::ErrorMessage) {
            session_.reset();
        }
    }
    ~MutterKeyboard() {
        if (session_) {
            session_->call(QStringLiteral("Stop"));
        }
    }
    MutterKeyboard(const MutterKeyboard&) = delete;
    MutterKeyboard& operator=(const MutterKeyboard&) = delete;

    // Presses the keys in turn and lets them go in reverse.
    bool press(const QList<uint>& keysyms) {
        if (!session_) {
            return false;
        }
        bool ok = true;
        for (const uint key : keysyms) {
            ok = ok && key_(key, true);
        }
        for (auto it = keysyms.crbegin(); it != keysyms.crend(); ++it) {
            ok = key_(*it, false) && ok;
        }
        return ok;
    }

  private:
    bool key_(uint keysym, bool pressed) {
        return session_->call(QStringLiteral("NotifyKeyboardKeysym"), keysym, pressed).type() !=
               QDBusMessage::ErrorMessage;
    }
    std::unique_ptr<QDBusInterface> session_;
};

constexpr uint kAltL = 0xffe9;
constexpr uint kF4 = 0xffc1;

// Asks the compositor to close the drill's window, as a person does with its key or menu;
// false where the compositor cannot be driven to that.
bool closeFromTheCompositor(Drill& drill) {
    if (compositor() == Compositor::Sway) {
        return swaymsg({QStringLiteral("[pid=%1] kill").arg(drill.pid())}).has_value();
    }
    if (compositor() != Compositor::Mutter) {
        return false;
    }
    if (drill.toolkit() == Toolkit::WithoutWayland) {
        const QStringList windows = xWindowsOf(drill.pid());
        return !windows.isEmpty() &&
               runTool(QStringLiteral("wmctrl"),
                       {QStringLiteral("-i"), QStringLiteral("-c"), windows.first()})
                   .has_value();
    }
    MutterKeyboard keyboard;
    return keyboard.press({kAltL, kF4});
}

// Closes the drill's window that is not full screen, the praise box, as a person does: on
// sway, gives it the focus and runs sway's kill, which its binding runs; under mutter's X
// server, its close (_NET_CLOSE_WINDOW, what the title bar's button sends).
bool closeThePraiseBox(Drill& drill) {
    if (compositor() == Compositor::Sway) {
        const auto box = [&]() -> std::optional<SwayView> {
            for (const SwayView& view : swayViewsOf(drill.pid())) {
                if (!view.fullScreen) {
                    return view;
                }
            }
            return std::nullopt;
        };
        const auto found = box();
        return found && swaymsg({QStringLiteral("[con_id=%1] focus").arg(found->id)}).has_value() &&
               QTest::qWaitFor([&] { return box().value_or(SwayView{}).focused; }) &&
               swaymsg({QStringLiteral("kill")}).has_value();
    }
    for (const QString& window : xWindowsOf(drill.pid())) {
        if (!xFullScreen(window)) {
            return runTool(QStringLiteral("wmctrl"),
                           {QStringLiteral("-i"), QStringLiteral("-c"), window})
                .has_value();
        }
    }
    return false;
}

// Something else takes the front, as a person's other program or workspace would. Not on
// weston: without a seat nothing there has the focus to lose, and its X server falls over
// at the first click.
class SomethingElseInFront {
  public:
    explicit SomethingElseInFront(Toolkit toolkit) {
        if (compositor() == Compositor::Sway) {
            swaymsg({QStringLiteral("workspace 2")});
            return;
        }
        if (compositor() == Compositor::Weston) {
            return;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), toolkit == Toolkit::WithWayland
                                                          ? QStringLiteral("wayland")
                                                          : QStringLiteral("xcb"));
        cover_.setProcessEnvironment(env);
        cover_.start(QStringLiteral(SANSU_COVER_WINDOW), {});
        shown_ = cover_.waitForStarted() &&
                 QTest::qWaitFor([&] { return cover_.readAllStandardOutput().contains("shown"); },
                                 10000);
        if (shown_ && toolkit == Toolkit::WithoutWayland) {
            // The person picks it in a task list (a pager's activation, as of the server's
            // time now), and a while later once more: their last act is then later than
            // anything the drill saw, as when they come back to start the drill again.
            const QStringList windows = xWindowsOf(cover_.processId());
            const auto pick = [&] {
                return runTool(QStringLiteral("xdotool"),
                               {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                windows.first()})
                    .has_value();
            };
            shown_ = !windows.isEmpty() && pick();
            QTest::qWait(1000);
            shown_ = shown_ && pick();
        }
    }
    ~SomethingElseInFront() {
        if (compositor() == Compositor::Sway) {
            swaymsg({QStringLiteral("workspace 1")});
        } else if (cover_.state() != QProcess::NotRunning) {
            cover_.kill();
            cover_.waitForFinished();
        }
    }
    SomethingElseInFront(const SomethingElseInFront&) = delete;
    SomethingElseInFront& operator=(const SomethingElseInFront&) = delete;
    [[nodiscard]] bool shown() const { return compositor() != Compositor::Mutter || shown_; }

  private:
    QProcess cover_;
    bool shown_ = false;
};

// What a launcher gives a start to bring its window forward. mutter honours a launch
// announced through its X server as a token from Wayland clients too; sway's own launcher
// gives none, and weston has no activation at all.
QString launchToken(Toolkit toolkit) {
    if (compositor() != Compositor::Mutter || toolkit != Toolkit::WithWayland) {
        return {};
    }
    return QString::fromLatin1(
        runTool(QStringLiteral(SANSU_X_STARTUP_ID), {}).value_or("").trimmed());
}

void addToolkitRows() {
    QTest::addColumn<Toolkit>("toolkit");
    QTest::newRow("with Qt's Wayland platform") << Toolkit::WithWayland;
    if (hasXServer()) {
        QTest::newRow("without it, through the X server") << Toolkit::WithoutWayland;
    }
}

}  // namespace

Q_DECLARE_METATYPE(Toolkit)

class TestWaylandSessions : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"),
                 "run it through tests/wayland/run_session.sh");
        if (hasXServer()) {
            QVERIFY2(runTool(QStringLiteral("xdotool"), {QStringLiteral("version")}),
                     "needs xdotool");
        }
    }

    void fullScreenWithoutStrayLines_data() { addToolkitRows(); }
    void fullScreenWithoutStrayLines() {
        QFETCH(Toolkit, toolkit);
        Drill drill(toolkit, drillBinary());
        QVERIFY(drill.start());
        Seen seen;
        QTRY_VERIFY2_WITH_TIMEOUT((seen = look(drill)).fullScreen, describe(seen), 15000);
        QCOMPARE(seen.windows, 1);
        if (seen.focused) {
            QTRY_VERIFY2((seen = look(drill)).focused.value_or(false), describe(seen));
        }
        // Native where Qt's Wayland platform is there, else through the X server. sway's
        // tree can show the window full screen before the drill's log of that configure has
        // come through the pipe, so the log is waited for, and all of it read at the end.
        if (toolkit == Toolkit::WithWayland) {
            QTRY_VERIFY(drill.lastConfigure().has_value());
        }
        QCOMPARE(xWindowsOf(drill.pid()).isEmpty(), toolkit == Toolkit::WithWayland);
        drill.process.terminate();
        QVERIFY(drill.process.waitForFinished(5000));
        QCOMPARE(drill.process.exitCode(), 0);
        QCOMPARE(drill.lastConfigure().has_value(), toolkit == Toolkit::WithWayland);
        QCOMPARE(drill.strayLines(), QByteArrayList());
    }

    void withoutWaylandOrXItSaysWhatIsMissing() {
        if (hasXServer()) {
            QSKIP("this session has an X server");
        }
        Drill drill(Toolkit::WithoutWayland, drillBinary());
        QVERIFY(drill.start());
        QVERIFY(drill.process.waitForFinished(10000));
        QCOMPARE(drill.process.exitCode(), 1);
        const QByteArrayList lines = drill.strayLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith("sansu-drill: Qt's Wayland platform is not installed") &&
                     lines.first().contains("qt6-wayland") &&
                     lines.first().contains("DISPLAY is not set"),
                 lines.first().constData());
    }

    void aSecondStartBringsTheFirstForward_data() {
        QTest::addColumn<Toolkit>("toolkit");
        QTest::addColumn<QString>("tokenVariable");  // where the launcher puts its token
        const QString activation = QStringLiteral("XDG_ACTIVATION_TOKEN");
        QTest::newRow("with Qt's Wayland platform") << Toolkit::WithWayland << activation;
        if (compositor() == Compositor::Mutter) {
            // Launchers older than the activation variable hand it on as a startup id.
            QTest::newRow("with Qt's Wayland platform, the token as a startup id")
                << Toolkit::WithWayland << QStringLiteral("DESKTOP_STARTUP_ID");
        }
        if (hasXServer()) {
            QTest::newRow("without it, through the X server")
                << Toolkit::WithoutWayland << activation;
        }
    }
    void aSecondStartBringsTheFirstForward() {
        QFETCH(Toolkit, toolkit);
        QFETCH(QString, tokenVariable);
        Drill first(toolkit, drillBinary());
        QVERIFY(first.start());
        Seen seen;
        QTRY_VERIFY2_WITH_TIMEOUT((seen = look(first)).fullScreen, describe(seen), 15000);
        const SomethingElseInFront other(toolkit);
        QVERIFY(other.shown());
        if (seen.focused) {
            QTRY_VERIFY2(!(seen = look(first)).focused.value_or(true), describe(seen));
        }

        QProcessEnvironment env = drillEnvironment();
        if (const QString token = launchToken(toolkit); !token.isEmpty()) {
            env.insert(tokenVariable, token);
        }
        Drill second(toolkit, drillBinary(), env);
        QElapsedTimer sinceStart;
        sinceStart.start();
        QVERIFY(second.start());
        QVERIFY(second.process.waitForFinished(5000));
        const qint64 ms = sinceStart.elapsed();
        qInfo("the second start ended after %lld ms", ms);
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);
        QVERIFY2(ms < 2000, qPrintable(QStringLiteral("the second start took %1 ms").arg(ms)));
        QCOMPARE(second.strayLines(), QByteArrayList());
        QVERIFY2(!second.lastConfigure(), "the second start showed a window");

        // The first, alone, in front and full screen where it was.
        QCOMPARE(first.process.state(), QProcess::Running);
        if (seen.focused) {
            QTRY_VERIFY2((seen = look(first)).focused.value_or(false), describe(seen));
        }
        seen = look(first);
        QVERIFY2(seen.fullScreen && seen.windows == 1 && !seen.urgent, describe(seen));
        if (compositor() == Compositor::Sway) {
            QCOMPARE(seen.workspace, QStringLiteral("1"));
        }
        first.process.terminate();
        QVERIFY(first.process.waitForFinished(5000));
        QCOMPARE(first.strayLines(), QByteArrayList());
    }

    void aStartInAnotherSessionRuns_data() {
        QTest::addColumn<bool>("longPaths");
        QTest::newRow("the sockets by name in the runtime folder") << false;
        // Too long for a socket name of the one-run rule: only the path's end tells them apart.
        QTest::newRow("the sockets by long paths that differ at their ends") << true;
    }
    void aStartInAnotherSessionRuns() {
        QFETCH(bool, longPaths);
        if (compositor() != Compositor::Weston) {
            QSKIP("one other session is enough; weston's starts fastest");
        }
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        // Another compositor of the same user, on a socket of its own.
        QProcess other;
        other.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        other.start(
            QStringLiteral("weston"),
            {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=wayland-2"),
             QStringLiteral("--width=1920"), QStringLiteral("--height=1080"),
             QStringLiteral("--no-config"), QStringLiteral("--idle-time=0")});
        QVERIFY(other.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime + QStringLiteral("/wayland-2")), 10000);

        QStringList sockets{QStringLiteral("wayland-1"), QStringLiteral("wayland-2")};
        // Some 100 bytes: too long for the name, not for the socket address (107 bytes).
        const QString linkName = QStringLiteral("/w-wayland-1");
        const qsizetype padding = 100 - (runtime.size() + 1 + 7 + linkName.size());
        QTemporaryDir deep(runtime + u'/' + QString(std::max<qsizetype>(padding, 1), u'd') +
                           QStringLiteral("-XXXXXX"));
        if (longPaths) {
            QVERIFY(deep.isValid());
            for (QString& socket : sockets) {
                const QString link = deep.filePath(QStringLiteral("w-") + socket);
                QVERIFY(QFile::link(runtime + u'/' + socket, link));
                QVERIFY2(link.size() >= 95 && link.size() <= 105, qPrintable(link));
                socket = link;
            }
        }
        std::vector<std::unique_ptr<Drill>> drills;
        for (const QString& socket : sockets) {
            QProcessEnvironment env = drillEnvironment();
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
            auto& drill = *drills.emplace_back(
                std::make_unique<Drill>(Toolkit::WithWayland, drillBinary(), env));
            QVERIFY(drill.start());
            QTRY_VERIFY_WITH_TIMEOUT(look(drill).fullScreen, 15000);
        }
        // And one more in the first session, named the same way: that one only comes forward.
        QProcessEnvironment env = drillEnvironment();
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), sockets.first());
        Drill again(Toolkit::WithWayland, drillBinary(), env);
        QVERIFY(again.start());
        QVERIFY(again.process.waitForFinished(5000));
        QCOMPARE(again.process.exitCode(), 0);
        for (auto& drill : drills) {
            QCOMPARE(drill->process.state(), QProcess::Running);
            drill->process.terminate();
            QVERIFY(drill->process.waitForFinished(5000));
            QCOMPARE(drill->process.exitCode(), 0);
            QCOMPARE(drill->strayLines(), QByteArrayList());
        }
        other.terminate();
        QVERIFY(other.waitForFinished(5000));
    }

    void aCloseFromTheCompositorEndsIt_data() { addToolkitRows(); }
    void aCloseFromTheCompositorEndsIt() {
        QFETCH(Toolkit, toolkit);
        if (compositor() == Compositor::Weston) {
            QSKIP(
                "weston's headless backend has no seat and weston no IPC: nothing can ask it to "
                "close a window");
        }
        Drill drill(toolkit, drillBinary());
        QVERIFY(drill.start());
        Seen seen;
        QTRY_VERIFY2_WITH_TIMEOUT((seen = look(drill)).fullScreen, describe(seen), 15000);
        QTRY_VERIFY2((seen = look(drill)).focused.value_or(false), describe(seen));
        QElapsedTimer sinceClose;
        sinceClose.start();
        QVERIFY(closeFromTheCompositor(drill));
        QVERIFY(drill.process.waitForFinished(5000));
        qInfo("gone %lld ms after the close", sinceClose.elapsed());
        QCOMPARE(drill.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(drill.process.exitCode(), 0);
        QCOMPARE(drill.strayLines(), QByteArrayList());
    }

    void thePraiseBoxClosedByTheCompositorActsAsOk_data() { addToolkitRows(); }
    void thePraiseBoxClosedByTheCompositorActsAsOk() {
        QFETCH(Toolkit, toolkit);
        const bool throughX = toolkit == Toolkit::WithoutWayland;
        if (compositor() == Compositor::Weston) {
            QSKIP("nothing can ask weston's headless backend to close a window");
        }
        if (compositor() == Compositor::Mutter && !throughX) {
            QSKIP("on mutter itself, the window states Qt logs do not tell the box from the board");
        }
        if (throughX) {
            SANSU_PREPARE_REAL_DISPLAY();  // to know where the buttons lie
        }
        Drill drill(toolkit, QStringLiteral(SANSU_DRILL_STARTING_AT_BINARY));
        QStringList arguments{sansu::test::atTheLastQuestion()};
        if (!throughX) {
            arguments << QLatin1String(sansu::test::kAnswerByItself);
        }
        QVERIFY(drill.start(arguments));
        Seen seen;
        QTRY_VERIFY2_WITH_TIMEOUT((seen = look(drill)).fullScreen, describe(seen), 15000);
        const auto click = [&](const char* name) {
            const QPoint at = sansu::test::controlArea(QString::fromLatin1(name)).center();
            return runTool(QStringLiteral("xdotool"),
                           {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                            QString::number(at.x()), QString::number(at.y()),
                            QStringLiteral("click"), QStringLiteral("1")})
                .has_value();
        };
        if (throughX) {
            QVERIFY(click("Command1"));
            QTest::qWait(300);
            QVERIFY(click("Command3(0)"));
        }
        // The hundredth verdict, then the praise in front of the board.
        QTRY_VERIFY2_WITH_TIMEOUT((seen = look(drill)).windows == 2, describe(seen), 8000);
        QVERIFY(closeThePraiseBox(drill));
        QTRY_VERIFY2_WITH_TIMEOUT((seen = look(drill)).windows == 1, describe(seen), 3000);
        // As after OK: the pause, then the board stays, full screen, until the exit button.
        QTest::qWait(2500);
        QCOMPARE(drill.process.state(), QProcess::Running);
        seen = look(drill);
        QVERIFY2(seen.fullScreen && seen.windows == 1, describe(seen));
        if (throughX) {
            QVERIFY(click("Command2"));
        } else {
            drill.process.terminate();  // clicks the exit button from inside
        }
        QVERIFY(drill.process.waitForFinished(5000));
        QCOMPARE(drill.process.exitCode(), 0);
        QCOMPARE(drill.strayLines(), QByteArrayList());
    }
};

QTEST_MAIN(TestWaylandSessions)
#include "test_wayland_sessions.moc"
