// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// What waiting costs: CPU time over wall time while the drill's Pause runs in the real
// event loop with the window shown, beside a processEvents() loop around the clock.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "app/drill_setup.h"
#include "app/frame_probe.h"
#include "figures.h"
#include "platform/waits.h"
#include "real_drill.h"

namespace {

struct Share {
    double wallMs = 0;
    double cpuPerWall = 0;
};

template <typename Wait>
Share measure(Wait wait) {
    const double cpu = sansu::bench::processCpuSeconds();
    const std::int64_t start = sansu::bench::steadyNanoseconds();
    wait();
    const double wallMs =
        sansu::bench::millisecondsBetween(start, sansu::bench::steadyNanoseconds());
    const double cpuMs = (sansu::bench::processCpuSeconds() - cpu) * 1000;
    return {wallMs, cpuMs / wallMs};
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    sansu::app::configureApplication();
    sansu::bench::RealDrill drill;
    const std::int32_t ms = sansu::bench::quickRun() ? 300 : 2000;
    int status = 0;

    sansu::app::whenFirstFrameShown(drill.form, [&] {
        // From a timer, as a click handler would run: inside the main event loop.
        QTimer::singleShot(0, [&] {
            bool ended = false;
            const Share pause =
                measure([&] { ended = !sansu::platform::Pause(drill.platform, ms); });
            const Share spin = measure([ms] {
                QElapsedTimer clock;
                clock.start();
                while (clock.elapsed() <= ms) {
                    QCoreApplication::processEvents();
                }
            });
            if (ended || pause.wallMs <= ms) {
                sansu::bench::note("Pause returned early");
                status = 1;
            }
            using sansu::bench::printFigure;
            printFigure("pause_cpu_per_wall", pause.cpuPerWall, "x");
            printFigure("busy_loop_cpu_per_wall", spin.cpuPerWall, "x");
            printFigure("pause_wall", pause.wallMs, "ms");
            QCoreApplication::exit(status);
        });
    });
    drill.form.show();
    return QApplication::exec();
}
