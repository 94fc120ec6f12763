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

struct Start {
    double firstFrameMs = 0;
    double peakRssMiB = 0;
};

// From the start of `program` to its first painted frame, seen on the screen: the first
// moment at which, since its top-level window was mapped, drawing has covered the whole
// window and the window then shows more than one colour. A background fill covers the
// window too, but in one colour; it then starts the covering over, so a frame flushed in
// strips counts once its last strip is drawn. The moment is when this process read the
// damage report that completed the covering.
std::optional<Start> firstFrame(ScreenWatch& screen, const std::vector<std::string>& program) {
    screen.discardPending();
    const std::unique_ptr<ChildProcess> child = ChildProcess::start(program);
    if (!child) {
        return std::nullopt;
    }
    const std::int64_t deadline = child->startedNs() + kPatienceNs;
    std::optional<unsigned> window;
    QRect area;
    QRegion covered;
    std::optional<std::int64_t> frameNs;
    while (!frameNs && !child->exited()) {
        // In slices, so a program that ends without a frame is noticed.
        const std::optional<ScreenWatch::Event> e =
            screen.next(std::min(deadline, steadyNanoseconds() + 200000000));
        if (!e) {
            if (steadyNanoseconds() >= deadline) {
                break;
            }
            continue;
        }
        using Kind = ScreenWatch::Event::Kind;
        if (e->kind == Kind::Mapped && !window) {
            window = e->window;
            area = e->area;
            covered = QRegion();
        } else if (e->kind == Kind::Moved && window && e->window == *window && e->area != area) {
            area = e->area;
            covered = QRegion();
        } else if (e->kind == Kind::Damaged && window) {
            covered += e->area & area;
            if (!(QRegion(area) - covered).isEmpty()) {
                continue;
            }
            if (!screen.oneColour(area)) {
                frameNs = e->seenNs;
            }
            covered = QRegion();
        }
    }
    if (!frameNs) {
        fail(program.front() + (child->exited() ? " ended without a painted frame"
                                                : " painted no frame within 20 s"));
        return std::nullopt;
    }
    const double peak = child->end();
    return Start{sansu::bench::millisecondsBetween(child->startedNs(), *frameNs), peak};
}

// Clicks the buttons `program` announces, as a mouse does through the X server, and times
// each timed click from the release to the report of drawing in the announced widget
// after which its pixels differ from what they were before the click: the effect on
// screen, not a repaint of the button or a hover. Nothing once a click is not answered.
std::optional<std::vector<double>> clicks(ScreenWatch& screen, sansu::bench::FakePointer& pointer,
                                          const std::vector<std::string>& program,
                                          std::size_t count) {
    const std::unique_ptr<ChildProcess> child = ChildProcess::start(program);
    if (!child) {
        return std::nullopt;
    }
    std::vector<double> latencies;
    while (latencies.size() < count) {
        const std::optional<std::string> line = child->readLine(steadyNanoseconds() + kPatienceNs);
        const std::optional<sansu::bench::ClickAnnouncement> click =
            line ? sansu::bench::readClickAnnouncement(*line) : std::nullopt;
        if (!click) {
            fail(program.front() +
                 (line ? " had no button left to click" : " announced no click within 20 s"));
            return std::nullopt;
        }
        // The screen settles and the pointer comes to rest, as a child's hand would.
        waitMs(50);
        pointer.moveTo(click->button.center());
        waitMs(30);
        pointer.pressLeft();
        waitMs(30);
        std::vector<std::uint32_t> before;
        if (click->timed) {
            before = screen.pixels(click->shownIn);
            screen.discardPending();
        }
        const std::int64_t released = steadyNanoseconds();
        pointer.releaseLeft();
        if (!click->timed) {
            continue;
        }
        const std::int64_t deadline = released + kPatienceNs;
        std::optional<std::int64_t> shownNs;
        while (!shownNs) {
            const std::optional<ScreenWatch::Event> e = screen.next(deadline);
            if (!e) {
                fail(program.front() + ": a click showed nothing within 20 s");
                return std::nullopt;
            }
            if (e->kind == ScreenWatch::Event::Kind::Damaged &&
                e->area.intersects(click->shownIn) && screen.pixels(click->shownIn) != before) {
                shownNs = e->seenNs;
            }
        }
        latencies.push_back(sansu::bench::millisecondsBetween(released, *shownNs));
    }
    return latencies;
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
    const int pairs = quick ? 2 : 11;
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
        const std::size_t count = quick ? 3 : 15;
        const auto d = clicks(screen, pointer, clickedDrill, count);
        const auto f =
            d ? clicks(screen, pointer, {SANSU_BARE_WINDOW, "--button"}, count) : std::nullopt;
        if (!f) {
            return 1;
        }
        printRow(condition, "click", Figure{*d, *f}, "ms");
    }
    return 0;
}
