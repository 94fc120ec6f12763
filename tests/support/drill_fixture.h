// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "drill/run_controller.h"
#include "platform/virtual_platform.h"
#include "support/controls.h"
#include "window/design_label.h"
#include "window/form1.h"
#include "window/roles.h"

namespace sansu::test {

// The real window and run controller on virtual time, loaded and shown as the program
// does, for driving a run with clicks the way a child does.
class DrillFixture {
  public:
    enum class Painting { On, Off };
    enum class Answer { None, Right, Wrong };
    // With painting off the window is never shown, so nothing is drawn: for long soaks
    // where only the behaviour counts (read visibility with isVisibleTo(form) then).
    // `scale` draws the whole design larger or smaller, as on a screen it does not fit.
    explicit DrillFixture(QSize screen = QSize(1920, 1080), std::uint32_t startClock = 0,
                          std::uint64_t randomState = 1, Painting painting = Painting::On,
                          window::DesignScale scale = window::DesignScale());

    platform::VirtualPlatform platform;
    std::unique_ptr<window::Form1> form;
    std::unique_ptr<drill::RunController> run;

    [[nodiscard]] drill::FormState& state() { return run->state(); }

    // A left click on the control with this design name.
    void click(const QString& name);
    void click(QWidget* widget);

    [[nodiscard]] QWidget* control(const QString& name) const;
    [[nodiscard]] QColor cellColour(int k) const;
    [[nodiscard]] int cellsOfColour(const QColor& colour) const;
    [[nodiscard]] int redCells() const { return cellsOfColour(kRightCell); }
    // Cells no longer #8080FF.
    [[nodiscard]] int colouredCells() const;
    // The number grading compares the clicked caption with, for the question on screen.
    [[nodiscard]] std::int32_t answerValue() const;
    // The index of the answer button showing `value`, or -1.
    [[nodiscard]] int answerButtonShowing(std::int32_t value) const;
    // Clicks the right answer button, or a wrong one, or none.
    void answer(Answer answer);
    // The texts of the three answer buttons, in order.
    [[nodiscard]] QStringList answerCaptions() const;

    // From now on, the first event processing inside a reseed clicks the exit button.
    void exitAtTheFirstReseed();

  private:
    // Looked up once: soaks read the whole board at every event processing.
    const window::ProgressBoard* board_ = nullptr;
};

}  // namespace sansu::test
