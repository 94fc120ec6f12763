// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

namespace sansu::test {

// Runs a command-line tool to its end; its standard output, or nothing when it failed or
// outlasted `timeoutMs`.
[[nodiscard]] std::optional<QByteArray> runTool(const QString& program, const QStringList& args,
                                                int timeoutMs = 5000);

// This environment, for a child whose end is timed: under AddressSanitizer the leak scan at
// exit alone takes 200 ms or more, which is the tool's time, not the program's.
[[nodiscard]] QProcessEnvironment withoutLeakScan();

// `environment` for a drill under test. Under AddressSanitizer, where it names no session
// bus, it names one where no bus listens. Without an address libdbus forks a bus launcher,
// and the child's first allocation can wait for ever on a lock of the sanitizer's allocator
// that another thread held at the fork; the child keeps the drill's one-run socket, so every
// later start on the desk finds a run and leaves. glibc's allocator is safe there, so plain
// builds keep the environment as it is.
[[nodiscard]] QProcessEnvironment withoutBusLauncherUnderSanitizer(
    const QProcessEnvironment& environment);

// The program's own binary, started as a separate process on this test's display and acted
// on from outside, through the X server, as a person would. Its environment goes through
// withoutBusLauncherUnderSanitizer.
class DrillProcess {
  public:
    explicit DrillProcess(QString binary, const QProcessEnvironment& environment =
                                              QProcessEnvironment::systemEnvironment());
    ~DrillProcess();
    DrillProcess(const DrillProcess&) = delete;
    DrillProcess& operator=(const DrillProcess&) = delete;

    // What it is started with; none unless set.
    void setArguments(const QStringList& arguments) { arguments_ = arguments; }
    [[nodiscard]] bool start();
    // Waits until its window is mapped and painted; false when it never is.
    [[nodiscard]] bool waitForWindow(int timeoutMs = 5000);
    // Its window's X id and place on the screen, once waitForWindow succeeded.
    [[nodiscard]] quint32 window() const { return window_; }
    [[nodiscard]] QRect windowArea() const { return area_; }
    // Where its window lies now, as the X server has it; empty when that cannot be told.
    [[nodiscard]] QRect windowAreaNow() const;
    // Where the control with the design name `name` lies on the screen.
    [[nodiscard]] QRect onScreen(const QString& name) const;
    // Moves the pointer to the middle of that control and clicks, through the X server.
    [[nodiscard]] bool click(const QString& name);
    void sendSignal(int signal);

    QProcess& process() { return process_; }

  private:
    QString binary_;
    QStringList arguments_;
    QProcess process_;
    quint32 window_ = 0;
    QRect area_;
};

// Where the control named `name` lies in the drill's window, as the program lays the
// window out for this display's primary screen. Needs the real display prepared.
[[nodiscard]] QRect controlArea(const QString& name);

// Waits until `area` of the screen differs from `before` and then holds still for 100 ms;
// the new picture, or a null image when nothing changed within `timeoutMs`.
[[nodiscard]] QImage waitForScreenChange(const QRect& area, const QImage& before,
                                         int timeoutMs = 3000);

}  // namespace sansu::test
