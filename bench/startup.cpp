// Start-up time and peak memory of the drill against a bare Qt window, launched in turns:
// the plain one, and the same label covering the screen as the drill's window does.
// Each child prints the steady clock at its first painted frame and ends; this process notes the
// clock just before it starts the child, and the child's peak resident set comes from wait4.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "figures.h"

// Measures one program start at a time and prints medians and ratios over many. main() drives
// three Series in turns; each add() calls launch(), which spawns the child with its output on a
// pipe, lets readAll() collect the text, then reaps the child and works out both figures. A failed
// start ends the whole program with status 1 before any figure is printed, so no median rests on a
// partial series.
extern char** environ;

namespace {

using sansu::bench::printFigure;

// One successful start. The time runs from just before the spawn to the clock value the child
// printed.
struct Launch {
    double firstFrameMs = 0;
    double peakRssMiB = 0;
};

// The child's standard output until it closes, or nothing once `timeoutMs` has passed.
std::optional<std::string> readAll(int fd, int timeoutMs) {
    std::string out;
    const std::int64_t deadline =
        sansu::bench::steadyNanoseconds() + std::int64_t{timeoutMs} * 1000000;
    for (;;) {
        const auto left = (deadline - sansu::bench::steadyNanoseconds()) / 1000000;
        // Stopping at zero also keeps a negative timeout, which would wait without end, from
        // reaching poll().
        if (left <= 0) {
            return std::nullopt;
        }
        pollfd p{fd, POLLIN, 0};
        // A timeout or an interrupted wait goes back to the deadline test, which decides whether
        // to give up.
        if (poll(&p, 1, static_cast<int>(left)) <= 0) {
            continue;
        }
        char buffer[512];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // End of file and a read error both end the text; launch() then judges it by the key and
        // the exit status.
        if (n <= 0) {
            return out;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

std::optional<Launch> launch(const char* path, const char* argument) {
    int pipeFds[2];
    // Close-on-exec keeps both pipe ends out of the child; the copy that dup2 makes on its
    // standard output stays open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    // argv wants writable characters, so both strings are copied and must outlive the spawn.
    // Without an argument the list ends after the program.
    std::string program(path);
    std::string option(argument == nullptr ? "" : argument);
    char* argv[] = {program.data(), argument == nullptr ? nullptr : option.data(), nullptr};

    pid_t pid = 0;
    const std::int64_t started = sansu::bench::steadyNanoseconds();
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or readAll() would never see end of file after the child
    // exits.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", path, std::strerror(spawned));
        return std::nullopt;
    }
    const std::optional<std::string> out = readAll(pipeFds[0], 20000);
    close(pipeFds[0]);
    // Killed before the wait below, which would otherwise block for as long as the silent child
    // runs.
    if (!out) {
        kill(pid, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);

    const char* key = "first-frame-ns: ";
    const std::size_t at = out ? out->find(key) : std::string::npos;
    // A timeout counts as a missing key, so silence, a crash and a non-zero exit share one path.
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s showed no first frame\n", path);
        return std::nullopt;
    }
    const long long frame = std::strtoll(out->c_str() + at + std::strlen(key), nullptr, 10);
    // Linux gives ru_maxrss in KiB: 51200 becomes 50 MiB.
    return Launch{sansu::bench::millisecondsBetween(started, frame),
                  static_cast<double>(usage.ru_maxrss) / 1024.0};
}

struct Series {
    std::vector<double> ms;
    std::vector<double> rss;
    // Both vectors grow together or not at all, so they stay the same length.
    bool add(const char* path, const char* argument = nullptr) {
        const std::optional<Launch> l = launch(path, argument);
        if (!l) {
            return false;
        }
        ms.push_back(l->firstFrameMs);
        rss.push_back(l->peakRssMiB);
        return true;
    }
};

}  // namespace

int main() {
    const int runs = sansu::bench::quickRun() ? 3 : 20;
    Series bare;
    Series bareFull;
    Series drill;
    const char* full = "--full-screen";
    // One discarded start of each warms the caches all find warm afterwards.
    Series warmUp;
    if (!warmUp.add(SANSU_BARE_WINDOW) || !warmUp.add(SANSU_BARE_WINDOW, full) ||
        !warmUp.add(SANSU_DRILL)) {
        return 1;
    }
    // Taking turns spreads any drift in the machine's load over all three series instead of one.
    for (int i = 0; i < runs; ++i) {
        if (!bare.add(SANSU_BARE_WINDOW) || !drill.add(SANSU_DRILL) ||
            !bareFull.add(SANSU_BARE_WINDOW, full)) {
            return 1;
        }
    }
    using sansu::bench::median;
    const double drillMs = median(drill.ms);
    const double drillRss = median(drill.rss);
    printFigure("startup_first_frame_drill_median", drillMs, "ms");
    printFigure("startup_first_frame_bare_window_median", median(bare.ms), "ms");
    // A ratio of medians, not a median of ratios: 120 ms against 80 ms prints 1.5.
    printFigure("startup_first_frame_ratio", drillMs / median(bare.ms), "x");
    printFigure("startup_first_frame_bare_full_screen_median", median(bareFull.ms), "ms");
    printFigure("startup_first_frame_ratio_to_full_screen", drillMs / median(bareFull.ms), "x");
    printFigure("startup_peak_rss_drill_median", drillRss, "MiB");
    printFigure("startup_peak_rss_bare_window_median", median(bare.rss), "MiB");
    printFigure("startup_peak_rss_ratio", drillRss / median(bare.rss), "x");
    printFigure("startup_peak_rss_bare_full_screen_median", median(bareFull.rss), "MiB");
    printFigure("startup_peak_rss_ratio_to_full_screen", drillRss / median(bareFull.rss), "x");
    return 0;
}
