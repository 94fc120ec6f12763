// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sansu::bench {

// A program started for a measurement, its standard output on a pipe read line by line.
class ChildProcess {
  public:
    // Starts `arguments` (the path first) in this process's environment; nothing when it
    // cannot be started. The steady clock is read just before the start.
    static std::unique_ptr<ChildProcess> start(const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] std::int64_t startedNs() const { return startedNs_; }

    // The next line the program writes, without its end; nothing once the steady clock
    // passes `deadlineNs` or the output ends.
    std::optional<std::string> readLine(std::int64_t deadlineNs);

    // True once the program has ended by itself (it is then waited for).
    bool exited();

    // Kills the program and waits for it. Its peak resident set in MiB, as wait4 reports it.
    double end();

  private:
    void reap(int options);

    ChildProcess(pid_t pid, int output, std::int64_t startedNs)
        : pid_(pid), output_(output), startedNs_(startedNs) {}

    pid_t pid_ = 0;
    int output_ = -1;
    std::int64_t startedNs_ = 0;
    std::string buffered_;
    double peakRssMiB_ = 0;
};

}  // namespace sansu::bench
