// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a child sees, measured from outside the programs through the X server: the time
// from starting a program to its first painted frame, its peak memory, and the time from
// a click on a button to its effect painted on screen. The drill is measured against
// bare Qt windows that show Japanese text (bench_bare_window), on the same display, drill
// and floor in turns. Prints one row a figure for scripts/bench.sh to put in its table:
//   row: CONDITION|MEASURE|DRILL|FLOOR|UNIT|RATIO|MIN|MAX
// DRILL and FLOOR are medians; RATIO is the median of the pair-by-pair ratios, MIN and
// MAX their extremes.
// Usage: bench_on_screen CONDITION [--fit] [--clicks]
//   --fit     starts the drill with --fit, the floor as it is
//   --clicks  measures clicks as well
// Anything else about the condition (the screen, QT_SCALE_FACTOR) comes from outside.
#include <poll.h>

#include <QRegion>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "child_process.h"
#include "click_reading.h"
#include "fake_pointer.h"
#include "figures.h"
#include "screen_watch.h"

namespace {

using sansu::bench::ChildProcess;
using sansu::bench::ScreenWatch;
using sansu::bench::steadyNanoseconds;

constexpr std::int64_t kPatienceNs = std::int64_t{20} * 1000000000;

void fail(const std::string& what) {
    std::fprintf(stderr, "bench_on_screen: %s\n", what.c_str());
}

void waitMs(int ms) {
    poll(nullptr, 0, ms);
}

// Tells from the screen's events, fed one by one, when a top-level window has been drawn
// whole: once drawing has covered all of it since it was mapped (or moved, or the watch
// began) and it then shows more than one colour. A background fill covers the window
// too, but in one colour; it then starts the covering over, so a frame flushed in strips
// counts once its last strip is drawn.
class WholeWindowDrawn {
  public:
    // The first window mapped from now on.
    explicit WholeWindowDrawn(ScreenWatch& screen) : screen_(screen) {}
    // A window already on screen.
    WholeWindowDrawn(ScreenWatch& screen, unsigned window, QRect area)
        : screen_(screen), window_(window), area_(area) {}

    // True when `e` is the report that completed the drawing.
    bool completedBy(const ScreenWatch::Event& e) {
        using Kind = ScreenWatch::Event::Kind;
        if (e.kind == Kind::Mapped && !window_) {
            window_ = e.window;
            area_ = e.area;
            covered_ = QRegion();
        } else if (e.kind == Kind::Moved && window_ && e.window == *window_ && e.area != area_) {
            area_ = e.area;
            covered_ = QRegion();
        } else if (e.kind == Kind::Damaged && window_) {
            covered_ += e.area & area_;
            if ((QRegion(area_) - covered_).isEmpty()) {
                covered_ = QRegion();
                return !screen_.oneColour(area_);
            }
        }
        return false;
    }
    [[nodiscard]] unsigned window() const { return window_.value_or(0); }
    [[nodiscard]] QRect area() const { return area_; }

  private:
    ScreenWatch& screen_;
    std::optional<unsigned> window_;
    QRect area_;
    QRegion covered_;
};

// A program started and drawn on screen.
struct Shown {
    std::unique_ptr<ChildProcess> child;
    double firstFrameMs = 0;
    unsigned window = 0;
    QRect area;
};

// Starts `program` and waits for its first painted frame, timed from the start to the
// moment this process read the damage report that completed it.
std::optional<Shown> startAndShow(ScreenWatch& screen, const std::vector<std::string>& program) {
    screen.discardPending();
    std::unique_ptr<ChildProcess> child = ChildProcess::start(program);
    if (!child) {
        return std::nullopt;
    }
    const std::int64_t deadline = child->startedNs() + kPatienceNs;
    WholeWindowDrawn frame(screen);
    std::optional<std::int64_t> frameNs;
    while (!frameNs && !child->exited() && steadyNanoseconds() < deadline) {
        // In slices, so a program that ends without a frame is noticed.
        const std::optional<ScreenWatch::Event> e =
            screen.next(std::min(deadline, steadyNanoseconds() + 200000000));
        if (e && frame.completedBy(*e)) {
            frameNs = e->seenNs;
        }
    }
    if (!frameNs) {
        fail(program.front() + (child->exited() ? " ended without a painted frame"
                                                : " painted no frame within 20 s"));
        return std::nullopt;
    }
    const double ms = sansu::bench::millisecondsBetween(child->startedNs(), *frameNs);
    return Shown{std::move(child), ms, frame.window(), frame.area()};
}

struct Start {
    double firstFrameMs = 0;
    double peakRssMiB = 0;
};

// The first painted frame, then the program is ended for its peak memory.
std::optional<Start> firstFrame(ScreenWatch& screen, const std::vector<std::string>& program) {
    std::optional<Shown> shown = startAndShow(screen, program);
    if (!shown) {
        return std::nullopt;
    }
    return Start{shown->firstFrameMs, shown->child->end()};
}

// Brings a shown program's window to the front and waits until it is drawn there whole.
bool bringToFront(ScreenWatch& screen, const Shown& shown) {
    screen.discardPending();
    screen.raise(shown.window);
    WholeWindowDrawn drawn(screen, shown.window, shown.area);
    const std::int64_t deadline = steadyNanoseconds() + kPatienceNs;
    while (const std::optional<ScreenWatch::Event> e = screen.next(deadline)) {
        if (drawn.completedBy(*e)) {
            return true;
        }
    }
    fail("a window brought to the front was not drawn again within 20 s");
    return false;
}

// Clicks the buttons `program` announces, as a mouse does through the X server, up to
// and with the next timed one, and times that from the release to the report of drawing
// in the announced widget after which its pixels differ from what they were before the
// click: the effect on screen, not a repaint of the button or a hover. Nothing once a
// click is not answered.
std::optional<double> timedClick(ScreenWatch& screen, sansu::bench::FakePointer& pointer,
                                 const std::string& name, ChildProcess& child) {
    for (;;) {
        const std::optional<std::string> line = child.readLine(steadyNanoseconds() + kPatienceNs);
        const std::optional<sansu::bench::ClickAnnouncement> click =
            line ? sansu::bench::readClickAnnouncement(*line) : std::nullopt;
        if (!click) {
            fail(name +
                 (line ? " had no button left to click" : " announced no click within 20 s"));
            return std::nullopt;
        }
        // The screen settles and the pointer comes to rest, as a child's hand would.
        waitMs(50);
        pointer.moveTo(click->button.center());
        waitMs(30);
        pointer.pressLeft();
        waitMs(30);
        if (!click->timed) {
            pointer.releaseLeft();
            continue;
        }
        const std::vector<std::uint32_t> before = screen.pixels(click->shownIn);
        screen.discardPending();
        const std::int64_t released = steadyNanoseconds();
        pointer.releaseLeft();
        const std::int64_t deadline = released + kPatienceNs;
        while (const std::optional<ScreenWatch::Event> e = screen.next(deadline)) {
            if (e->kind == ScreenWatch::Event::Kind::Damaged &&
                e->area.intersects(click->shownIn) && screen.pixels(click->shownIn) != before) {
                return sansu::bench::millisecondsBetween(released, e->seenNs);
            }
        }
        fail(name + ": a click showed nothing within 20 s");
        return std::nullopt;
    }
}

struct Figure {
    std::vector<double> drill;
    std::vector<double> floor;
};

void printRow(const std::string& condition, const char* measure, const Figure& f,
              const char* unit) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(f.drill.size(), f.floor.size()); ++i) {
        ratios.push_back(f.drill[i] / f.floor[i]);
    }
    using sansu::bench::median;
    std::printf("row: %s|%s|%.1f|%.1f|%s|%.2f|%.2f|%.2f\n", condition.c_str(), measure,
                median(f.drill), median(f.floor), unit, median(ratios),
                *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        fail("usage: bench_on_screen CONDITION [--fit] [--clicks]");
        return 2;
    }
    const std::string condition = argv[1];
    bool fit = false;
    bool measureClicks = false;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (option != "--fit" && option != "--clicks") {
            fail("unknown option " + option);
            return 2;
        }
        fit = fit || option == "--fit";
        measureClicks = measureClicks || option == "--clicks";
    }
    ScreenWatch screen;
    if (!screen.usable()) {
        fail("needs an X display with the DAMAGE extension");
        return 1;
    }
    const bool quick = sansu::bench::quickRun();

    std::vector<std::string> drill{SANSU_DRILL};
    std::vector<std::string> clickedDrill{SANSU_DRILL_CLICKED};
    if (fit) {
        drill.emplace_back("--fit");
        clickedDrill.emplace_back("--fit");
    }
    const std::vector<std::string> floor{SANSU_BARE_WINDOW};

    // One discarded start of each warms the caches all find warm afterwards.
    if (!firstFrame(screen, drill) || !firstFrame(screen, floor)) {
        return 1;
    }
    Figure frame;
    Figure memory;
    const int pairs = quick ? 2 : 21;
    for (int i = 0; i < pairs; ++i) {
        const std::optional<Start> d = firstFrame(screen, drill);
        const std::optional<Start> f = d ? firstFrame(screen, floor) : std::nullopt;
        if (!f) {
            return 1;
        }
        frame.drill.push_back(d->firstFrameMs);
        frame.floor.push_back(f->firstFrameMs);
        memory.drill.push_back(d->peakRssMiB);
        memory.floor.push_back(f->peakRssMiB);
    }
    printRow(condition, "first frame", frame, "ms");
    printRow(condition, "peak memory", memory, "MiB");

    if (measureClicks) {
        sansu::bench::FakePointer pointer;
        if (!pointer.usable()) {
            fail("needs an X display with the XTEST extension");
            return 1;
        }
        // Both programs stay on screen; each pair brings one and then the other to the
        // front and clicks it, so the drill's pause after a verdict passes meanwhile.
        const std::vector<std::string> floorButton{SANSU_BARE_WINDOW, "--button"};
        const std::optional<Shown> d = startAndShow(screen, clickedDrill);
        const std::optional<Shown> f = d ? startAndShow(screen, floorButton) : std::nullopt;
        if (!f) {
            return 1;
        }
        Figure click;
        const int clickPairs = quick ? 3 : 25;
        for (int i = 0; i < clickPairs; ++i) {
            const std::optional<double> dMs =
                bringToFront(screen, *d)
                    ? timedClick(screen, pointer, clickedDrill.front(), *d->child)
                    : std::nullopt;
            const std::optional<double> fMs =
                dMs && bringToFront(screen, *f)
                    ? timedClick(screen, pointer, floorButton.front(), *f->child)
                    : std::nullopt;
            if (!fMs) {
                return 1;
            }
            click.drill.push_back(*dMs);
            click.floor.push_back(*fMs);
        }
        printRow(condition, "click", click, "ms");
    }
    return 0;
}
