// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/drill_process.h"

#include <sys/types.h>

#include <QHash>
#include <QTest>
#include <csignal>
#include <utility>

#include "support/controls.h"
#include "support/real_window.h"

namespace sansu::test {
namespace {

// Runs the drill as a separate process and acts on it through the X server: xdotool finds the
// window and moves the pointer, and screen grabs show what is painted. start() comes first, then
// waitForWindow(), which stores the window id and area that click(), onScreen() and
// windowAreaNow() depend on. Control positions come from a second window laid out inside the test,
// so they fit only while both processes lay the window out alike.
const QColor kFormBack(0xC0, 0xC0, 0xFF);

// The numbers `xdotool getwindowgeometry --shell` prints as NAME=value lines.
std::optional<QRect> windowGeometry(quint32 window) {
    const auto out = runTool(
        QStringLiteral("xdotool"),
        {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window)});
    if (!out) {
        return std::nullopt;
    }
    QHash<QByteArray, int> values;
    for (const QByteArray& line : out->split('\n')) {
        const qsizetype eq = line.indexOf('=');
        // "WIDTH=800" has its sign at 5 and is stored as WIDTH, 800. The empty piece after the
        // last newline gives -1 and is skipped.
        if (eq > 0) {
            values.insert(line.left(eq), line.mid(eq + 1).toInt());
        }
    }
    // A name that was not printed reads as 0, so incomplete output yields a rectangle with zeros
    // rather than no value.
    return QRect(values.value("X"), values.value("Y"), values.value("WIDTH"),
                 values.value("HEIGHT"));
}

}  // namespace

std::optional<QByteArray> runTool(const QString& program, const QStringList& args, int timeoutMs) {
    QProcess tool;
    tool.start(program, args);
    // Also false when the program could not be started; kill() then has nothing to act on. After a
    // timeout the second wait collects the killed child before `tool` is destroyed.
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        return std::nullopt;
    }
    // A crashed tool has no meaningful exit code, so the exit status is tested first.
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        return std::nullopt;
    }
    return tool.readAllStandardOutput();
}

QProcessEnvironment withoutLeakScan() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
#if defined(__SANITIZE_ADDRESS__)
    QStringList options = env.value(QStringLiteral("ASAN_OPTIONS")).split(u':', Qt::SkipEmptyParts);
    // Appended last because the sanitizer lets a later option override an earlier one:
    // "detect_leaks=1" becomes "detect_leaks=1:detect_leaks=0". With the variable unset, the list
    // holds this entry alone.
    options << QStringLiteral("detect_leaks=0");
    env.insert(QStringLiteral("ASAN_OPTIONS"), options.join(u':'));
#endif
    return env;
}

QProcessEnvironment withoutBusLauncherUnderSanitizer(const QProcessEnvironment& environment) {
#if defined(__SANITIZE_ADDRESS__)
    const QString bus = QStringLiteral("DBUS_SESSION_BUS_ADDRESS");
    // Unset and empty both count as no address; one that is already given is kept.
    if (environment.value(bus).isEmpty()) {
        QProcessEnvironment withAddress = environment;
        // Debian keeps /nonexistent from existing.
        withAddress.insert(bus, QStringLiteral("unix:path=/nonexistent/bus"));
        return withAddress;
    }
#endif
    return environment;
}

DrillProcess::DrillProcess(QString binary, const QProcessEnvironment& environment)
    : binary_(std::move(binary)) {
    // QProcess hands the environment over at start, so it has to be set before start().
    process_.setProcessEnvironment(withoutBusLauncherUnderSanitizer(environment));
}

DrillProcess::~DrillProcess() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
}

// True means only that the process was launched; its window may not exist yet.
bool DrillProcess::start() {
    process_.start(binary_, arguments_);
    return process_.waitForStarted();
}

// The search and the wait for paint may each use the whole `timeoutMs`, and the geometry query has
// runTool's own 5000 ms, so a failing call can last about 15 s with the defaults.
bool DrillProcess::waitForWindow(int timeoutMs) {
    // Qt names the window's process in _NET_WM_PID; the drill maps one window only.
    const auto found = runTool(
        QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
         QStringLiteral("--pid"), QString::number(process_.processId())},
        timeoutMs);
    if (!found) {
        return false;
    }
    // With several matches the first line counts. Text that is no number turns into 0, which is
    // rejected below as no window.
    window_ = found->split('\n').constFirst().toUInt();
    const auto area = windowGeometry(window_);
    if (window_ == 0 || !area) {
        return false;
    }
    area_ = *area;
    // Mapped is not yet painted: wait for the form's own colour.
    return QTest::qWaitFor(
        [&] {
            // The grabbed picture starts at (0, 0) wherever the window lies, so the area searched
            // has the window's size but not its position.
            return pixelsOf(grabScreen(area_), QRect(QPoint(), area_.size()), kFormBack) > 1000;
        },
        timeoutMs);
}

// Asks the server afresh and leaves area_ alone, so onScreen() goes on using the place
// waitForWindow() recorded.
QRect DrillProcess::windowAreaNow() const {
    return windowGeometry(window_).value_or(QRect());
}

QRect DrillProcess::onScreen(const QString& name) const {
    return controlArea(name).translated(area_.topLeft());
}

// The position is relative to the window, so the click follows a window that has moved since
// waitForWindow(). True means xdotool succeeded, not that the drill has handled the click.
bool DrillProcess::click(const QString& name) {
    const QPoint at = controlArea(name).center();
    // No --sync: it waits for the pointer to move, for ever when it is there already (a second
    // click on the same control). The server takes the move and the click in order anyway.
    return runTool(QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QStringLiteral("--window"),
                    QString::number(window_), QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QStringLiteral("1")})
        .has_value();
}

void DrillProcess::sendSignal(int signal) {
    ::kill(static_cast<pid_t>(process_.processId()), signal);
}

// Builds a window for each call and never shows it; loading alone lays it out. A name that is
// neither a control nor a board cell gives an empty rectangle.
QRect controlArea(const QString& name) {
    const RealWindow layout;
    if (layout.form.control(name) == nullptr && controls::cellNamed(name) == 0) {
        return {};
    }
    return controls::areaIn(layout.form, name);
}

QImage waitForScreenChange(const QRect& area, const QImage& before, int timeoutMs) {
    QImage now;
    if (!QTest::qWaitFor([&] { return (now = grabScreen(area)) != before; }, timeoutMs)) {
        return {};
    }
    // `timeoutMs` covers only the first change. From here the wait ends when two grabs 100 ms
    // apart are equal, so a picture caught halfway through painting is not returned.
    for (;;) {
        QTest::qWait(100);
        QImage later = grabScreen(area);
        if (later == now) {
            return now;
        }
        now = std::move(later);
    }
}

}  // namespace sansu::test
