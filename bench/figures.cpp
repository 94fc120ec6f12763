// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace sansu::bench {

// Helpers for the benchmarks: the quick-run switch, one-line printing of results, summaries of
// samples, and wall and CPU clocks. Results are flushed line by line, and the summaries of an
// empty sample are NaN. An unset, empty or 0-led variable means a full run.
bool quickRun() {
    const char* quick = std::getenv("SANSU_BENCH_QUICK");
    return quick != nullptr && *quick != '\0' && *quick != '0';
}

void printFigure(const char* name, double value, const char* unit) {
    // Three significant digits at least, without a sea of decimals for large values.
    const double magnitude = std::fabs(value);
    // 123.456 prints as 123.5, 12.3 as 12.30, 0.5 as 0.500 and 0.004 as 0.00400.
    const int decimals = magnitude >= 100 ? 1 : magnitude >= 1 ? 2 : magnitude >= 0.01 ? 3 : 5;
    std::printf("%s: %.*f %s\n", name, decimals, value, unit);
    std::fflush(stdout);
}

void printCount(const char* name, long long count, const char* unit) {
    std::printf("%s: %lld %s\n", name, count, unit);
    std::fflush(stdout);
}

void note(const char* text) {
    std::fprintf(stderr, "note: %s\n", text);
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return std::nan("");
    }
    // The vector was taken by value, so sorting leaves the caller's order alone.
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    // An even count averages the middle two: 1, 2, 4, 9 gives 3.
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double worst(const std::vector<double>& values) {
    return values.empty() ? std::nan("") : *std::max_element(values.begin(), values.end());
}

std::int64_t steadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double millisecondsBetween(std::int64_t fromNs, std::int64_t toNs) {
    // Subtracting as integers first keeps the difference exact before it becomes a double.
    return static_cast<double>(toNs - fromNs) / 1e6;
}

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

}  // namespace sansu::bench
