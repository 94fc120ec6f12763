// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include "platform/platform.h"
#include "platform/random_generator.h"

namespace sansu::platform {

// Virtual time for tests and benchmarks: waiting jumps the clock to the deadline, running
// on the way every action scheduled for a moment inside the wait. Times given to and read
// from this class are milliseconds since its creation; the 32-bit clock the drill reads is
// `startClock` plus that, so a wrap can be placed anywhere.
class VirtualPlatform final : public Platform {
  public:
    using Action = std::function<void()>;

    struct Message {
        QString text;
        QWidget* parent = nullptr;
        std::int64_t shownAt = 0;
    };

    explicit VirtualPlatform(std::uint32_t startClock = 0, std::uint64_t randomState = 1);

    std::uint32_t millisecondClock() override;
    int localSeconds() override;
    void reseedRandom(std::int32_t seed) override;
    float nextRandom() override;
    void processEvents() override;
    void waitForEvents(int ms) override;
    void showMessage(QWidget* parent, const QString& text) override;
    void requestExit() override;
    [[nodiscard]] bool exitRequested() const override { return exitRequested_; }

    // Runs `action` at the first event processing at or after virtual moment `when`.
    void at(std::int64_t when, Action action);
    void after(std::int64_t delay, Action action) { at(now_ + delay, std::move(action)); }
    // Runs at the start of every event processing.
    void setEventHook(Action hook) { eventHook_ = std::move(hook); }
    // Runs while the message box is open; the box then stays open `messageOpenMs`.
    void setMessageHook(Action hook) { messageHook_ = std::move(hook); }
    void setMessageOpenMs(std::int64_t ms) { messageOpenMs_ = ms; }

    // Values handed out before the generator's own; each is used once.
    void script(std::initializer_list<float> values);
    void script(float value) { script_.push_back(value); }
    // The value that makes Draw(k) return `result`.
    static float drawValue(int result, int k);
    [[nodiscard]] bool scriptEmpty() const { return script_.empty(); }

    // Fixes the seconds of the local time; otherwise they follow the virtual clock.
    void setLocalSeconds(int seconds) { fixedSeconds_ = seconds; }

    [[nodiscard]] std::int64_t now() const { return now_; }
    void advance(std::int64_t ms) { now_ += ms; }
    [[nodiscard]] const std::vector<Message>& messages() const { return messages_; }
    [[nodiscard]] int exitRequests() const { return exitRequests_; }
    [[nodiscard]] long eventProcessings() const { return eventProcessings_; }
    [[nodiscard]] const std::vector<std::int32_t>& reseeds() const { return reseeds_; }
    // True while the event processing of a reseed runs (after the seconds were read, or
    // right after the generator was reseeded).
    [[nodiscard]] bool insideReseed() const { return insideReseed_; }

  private:
    enum class ReseedPhase { None, SecondsRead, Reseeded };

    void runDueActions();

    std::uint32_t startClock_;
    std::int64_t now_ = 0;
    RandomGenerator random_;
    std::deque<float> script_;
    std::multimap<std::int64_t, Action> schedule_;
    Action eventHook_;
    Action messageHook_;
    std::int64_t messageOpenMs_ = 0;
    std::vector<Message> messages_;
    std::vector<std::int32_t> reseeds_;
    int fixedSeconds_ = -1;
    int exitRequests_ = 0;
    long eventProcessings_ = 0;
    bool exitRequested_ = false;
    ReseedPhase reseedPhase_ = ReseedPhase::None;
    bool insideReseed_ = false;
};

}  // namespace sansu::platform
