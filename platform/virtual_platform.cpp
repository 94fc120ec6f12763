// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/virtual_platform.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace sansu::platform {

// Keeps time as a plain counter that moves only when a wait, a message box or an explicit advance
// changes it. Waits and event processing both drain one time-ordered schedule through
// runDueActions, which stops once an exit is requested. Reading the local seconds and reseeding
// each leave a phase mark, which processEvents turns into insideReseed for the hook and actions it
// runs.
VirtualPlatform::VirtualPlatform(std::uint32_t startClock, std::uint64_t randomState)
    : startClock_(startClock), random_(randomState) {}

std::uint32_t VirtualPlatform::millisecondClock() {
    return startClock_ + static_cast<std::uint32_t>(now_);
}

int VirtualPlatform::localSeconds() {
    reseedPhase_ = ReseedPhase::SecondsRead;
    if (fixedSeconds_ >= 0) {
        return fixedSeconds_;
    }
    return static_cast<int>((now_ / 1000) % 60);
}

void VirtualPlatform::reseedRandom(std::int32_t seed) {
    reseeds_.push_back(seed);
    random_.reseed(seed);
    reseedPhase_ = ReseedPhase::Reseeded;
}

float VirtualPlatform::nextRandom() {
    if (!script_.empty()) {
        const float value = script_.front();
        script_.pop_front();
        return value;
    }
    return random_.next();
}

void VirtualPlatform::script(std::initializer_list<float> values) {
    script_.insert(script_.end(), values.begin(), values.end());
}

// Aims at the middle of the slot, away from rounding at its edges: drawValue(3, 5) is 2.5 / 5 =
// 0.5, and Draw(5) turns that back into 2 + 1 = 3.
float VirtualPlatform::drawValue(int result, int k) {
    return (static_cast<float>(result) - 0.5F) / static_cast<float>(k);
}

void VirtualPlatform::processEvents() {
    ++eventProcessings_;
    insideReseed_ = reseedPhase_ != ReseedPhase::None;
    // SecondsRead stays until the reseed follows; Reseeded covers just this one processing.
    if (reseedPhase_ == ReseedPhase::Reseeded) {
        reseedPhase_ = ReseedPhase::None;
    }
    QCoreApplication::processEvents();
    if (eventHook_) {
        eventHook_();
    }
    runDueActions();
    insideReseed_ = false;
}

void VirtualPlatform::runDueActions() {
    while (!exitRequested_ && !schedule_.empty() && schedule_.begin()->first <= now_) {
        // Taken off the schedule before it runs, so an action that processes events itself cannot
        // start itself again.
        Action action = std::move(schedule_.begin()->second);
        schedule_.erase(schedule_.begin());
        action();
    }
}

void VirtualPlatform::waitForEvents(int ms) {
    const std::int64_t deadline = now_ + ms;
    while (!exitRequested_ && !schedule_.empty() && schedule_.begin()->first <= deadline) {
        // An overdue entry must not turn the clock back.
        now_ = std::max(now_, schedule_.begin()->first);
        runDueActions();
    }
    // After an exit the clock stays where the wait was cut short.
    if (!exitRequested_) {
        now_ = deadline;
    }
}

void VirtualPlatform::showMessage(QWidget* parent, const QString& text) {
    messages_.push_back({text, parent, now_});
    if (messageHook_) {
        messageHook_();
    }
    now_ += messageOpenMs_;
}

void VirtualPlatform::at(std::int64_t when, Action action) {
    schedule_.emplace(when, std::move(action));
}

void VirtualPlatform::requestExit() {
    ++exitRequests_;
    exitRequested_ = true;
}

}  // namespace sansu::platform
