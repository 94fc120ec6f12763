// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QRect>
#include <cstdint>

#include "drill/category_table.h"
#include "drill/form_state.h"

namespace sansu::platform {
class Platform;
}
namespace sansu::window {
class Form1;
}

namespace sansu::drill {

// Holds the run's state, puts the window into its start state at load, and routes the
// clicks that drive a run. Every routine that waits returns at once when the wait reports
// that the program is ending.
class RunController final : public QObject {
    Q_OBJECT
  public:
    RunController(window::Form1& form, platform::Platform& platform);

    // The window's load event: geometry for the monitor it covers, then the load sequence.
    void Load(QRect monitor);
    void ResetBoard();
    void StartNextQuestion();
    void SubmitAnswer(std::int16_t index);

    [[nodiscard]] window::Form1& form() { return form_; }
    [[nodiscard]] FormState& state() { return state_; }
    [[nodiscard]] const FormState& state() const { return state_; }
    [[nodiscard]] platform::Platform& platform() { return platform_; }

    // The helpers of the question routines. False means the program is ending.
    [[nodiscard]] bool ReseedFromClock();
    [[nodiscard]] bool ProcessEvents();
    // A pause followed by one more processing of events, as every caller does.
    [[nodiscard]] bool PauseThenProcessEvents(std::int32_t ms);
    std::int32_t Draw(std::int32_t k);

    // Clicks on answer or formula buttons count only once the question is set up; until
    // then (grading's last event processing, a generator's reseed) they are dropped.
    [[nodiscard]] bool questionReady() const { return questionReady_; }
    void setQuestionReady(bool ready) { questionReady_ = ready; }

  private:
    void onAnswerClicked(int index);
    void onFormulaClicked(int index);

    window::Form1& form_;
    platform::Platform& platform_;
    FormState state_;
    bool questionReady_ = false;
};

}  // namespace sansu::drill
