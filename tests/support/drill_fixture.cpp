// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/drill_fixture.h"

#include <QTest>
#include <memory>

#include "drill/category_table.h"
#include "support/controls.h"
#include "window/fonts.h"

using namespace sansu::test::controls;

namespace sansu::test {

// Puts a real window and run controller on a virtual platform and drives them with mouse clicks.
// The platform is built first because the form and the controller both take it, and the reverse
// order of destruction removes it last. Answering works from the drill's own state: answerValue
// gets the number that grading compares, answerButtonShowing finds the caption with it, and answer
// clicks that button or another.
DrillFixture::DrillFixture(QSize screen, std::uint32_t startClock, std::uint64_t randomState,
                           Painting painting, window::DesignScale scale)
    : platform(startClock, randomState) {
    // Fonts are settled before the form is built.
    window::installFontSubstitutions();
    window::settleDesignFaces();
    form = std::make_unique<window::Form1>(platform, scale);
    run = std::make_unique<drill::RunController>(*form, platform);
    run->Load(QRect(QPoint(0, 0), screen));
    board_ = controls::progressBoard(*form);
    if (painting == Painting::On) {
        form->show();
    }
}

QWidget* DrillFixture::control(const QString& name) const {
    QWidget* widget = form->control(name);
    if (widget == nullptr) {
        qFatal("no control named %s", qPrintable(name));
    }
    return widget;
}

void DrillFixture::click(const QString& name) {
    controls::click(*form, name);
}

void DrillFixture::click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

QColor DrillFixture::cellColour(int k) const {
    return board_->cellColour(k);
}

int DrillFixture::cellsOfColour(const QColor& colour) const {
    int n = 0;
    for (int k = 1; k <= window::kProgressCells; ++k) {
        n += cellColour(k) == colour ? 1 : 0;
    }
    return n;
}

// Counts whatever differs from the unanswered colour, so right and not-counted cells both add to
// it.
int DrillFixture::colouredCells() const {
    return window::kProgressCells - cellsOfColour(kUnansweredCell);
}

// Needs a question count that belongs to a category; otherwise the program ends here instead of
// returning a made-up number.
std::int32_t DrillFixture::answerValue() const {
    const drill::CategoryEntry* category = drill::categoryForCount(run->state().questionCount);
    if (category == nullptr) {
        qFatal("no question is on screen at questionCount %d", run->state().questionCount);
    }
    return drill::comparedValue(*category, run->state());
}

int DrillFixture::answerButtonShowing(std::int32_t value) const {
    for (int i = 0; i < 3; ++i) {
        if (answerButton(*form, i)->text() == QString::number(value)) {
            return i;
        }
    }
    return -1;
}

void DrillFixture::answer(Answer answer) {
    if (answer == Answer::None) {
        return;
    }
    const int right = answerButtonShowing(answerValue());
    // Without this check a missing caption, -1, would make a wrong answer click button (-1 + 1) %
    // 3 = 0 as if all were well. QVERIFY leaves only this function, so the caller carries on.
    QVERIFY(right >= 0);
    // A wrong answer is the next button, wrapping round: right at 2 gives 0.
    click(answerButton(*form, answer == Answer::Right ? right : (right + 1) % 3));
}

QStringList DrillFixture::answerCaptions() const {
    QStringList captions;
    for (int i = 0; i < 3; ++i) {
        captions << answerButton(*form, i)->text();
    }
    return captions;
}

void DrillFixture::exitAtTheFirstReseed() {
    // Outside the hook, so any copy of the hook sees the one click.
    auto clicked = std::make_shared<bool>(false);
    // Replaces any event hook set earlier.
    platform.setEventHook([this, clicked] {
        if (!*clicked && platform.insideReseed()) {
            *clicked = true;
            // The flag is already set, so events processed during the click cannot cause a second
            // one.
            click(QStringLiteral("Command2"));
        }
    });
}

}  // namespace sansu::test
