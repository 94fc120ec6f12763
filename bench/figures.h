// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

namespace sansu::bench {

// SANSU_BENCH_QUICK set: a short smoke run with few repetitions.
[[nodiscard]] bool quickRun();

// One figure a line, "name: value unit", on standard output.
void printFigure(const char* name, double value, const char* unit);
void printCount(const char* name, long long count, const char* unit);
// Remarks for the reader go to standard error, so the figures stay one a line.
void note(const char* text);

[[nodiscard]] double median(std::vector<double> values);
[[nodiscard]] double worst(const std::vector<double>& values);

// The steady clock, shared by every process on the machine.
[[nodiscard]] std::int64_t steadyNanoseconds();
[[nodiscard]] double millisecondsBetween(std::int64_t fromNs, std::int64_t toNs);
// CPU time of the whole process, every thread.
[[nodiscard]] double processCpuSeconds();

}  // namespace sansu::bench
