// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/run_controller.h"

#include "drill/categories/story_problems.h"
#include "drill/final_result.h"
#include "drill/grading.h"
#include "platform/platform.h"
#include "platform/waits.h"
#include "window/form1.h"

namespace sansu::drill {

using window::Picture;

// Connects the window's clicks to the run and moves it from one question to the next. The start
// button enters StartNextQuestion, which asks through the category table; a formula click goes to
// ChooseFormula, and an answer click goes through SubmitAnswer to GradeAnswer, which calls
// StartNextQuestion again. The state's questionCount decides what comes next, and questionReady_
// gates answer and formula clicks. The window and platform are held by reference, so both must
// outlive this object.
RunController::RunController(window::Form1& form, platform::Platform& platform)
    : form_(form), platform_(platform) {
    using window::Form1;
    connect(&form_, &Form1::startClicked, this, &RunController::StartNextQuestion);
    connect(&form_, &Form1::exitClicked, &form_, &Form1::ExitDrill);
    connect(&form_, &Form1::answerClicked, this, &RunController::onAnswerClicked);
    connect(&form_, &Form1::formulaClicked, this, &RunController::onFormulaClicked);
    connect(&form_, &Form1::hintLineClicked, &form_, &Form1::ToggleHint);
}

// The start button is shown last, after the board and counters have been reset, so a run begins
// from a complete start state.
void RunController::Load(QRect monitor) {
    form_.applyLoadGeometry(monitor);
    state_.formulaMissed = 0;
    form_.startWithHintHidden();
    form_.showHintPrompt();
    ResetBoard();
    form_.showStartButton();
}

void RunController::ResetBoard() {
    form_.setAnswerButtonsEnabled(false);
    form_.showBondDiagram(false);
    form_.setHintClickable(false);
    // The design starts every cell unanswered; the load marks the first two categories again.
    for (int k = 1; k <= 2 * kQuestionsPerCategory; ++k) {
        form_.markCell(k, window::CellMark::Unanswered);
    }
    // With the count at 0, the next StartNextQuestion asks the first question of the first
    // category.
    state_.score = 0;
    state_.questionCount = 0;
    form_.placeRulerBar(window::Ruler::Centimetre, QPoint(4, 16), 15);
    form_.placeRulerBar(window::Ruler::Millimetre, QPoint(30, 9), 6);
    for (const Picture picture :
         {Picture::CentimetreRuler, Picture::Litre, Picture::MillimetreRuler, Picture::Kilometre,
          Picture::Blank, Picture::NeverShown}) {
        form_.showPicture(picture, false);
    }
    for (const Picture picture :
         {Picture::MillimetreRuler, Picture::CentimetreRuler, Picture::Litre, Picture::Kilometre,
          Picture::Blank, Picture::NeverShown}) {
        form_.movePicture(picture, QPoint(2000, 500));
    }
}

// Used for the first question and again after each graded one. It returns the window to a neutral
// state, and the category's routine then shows just what it needs. The count must already be
// advanced, or the same category slot is asked again.
void RunController::StartNextQuestion() {
    questionReady_ = false;
    // Far outside the frame; the centimetre ruler keeps its height.
    for (const Picture picture :
         {Picture::MillimetreRuler, Picture::Litre, Picture::Kilometre, Picture::Blank}) {
        form_.movePicture(picture, QPoint(1000, 1000));
    }
    form_.movePictureAcross(Picture::CentimetreRuler, 1000);
    form_.setHintClickable(true);
    form_.setStartButtonEnabled(false);
    form_.setAnswerButtonsEnabled(true);
    form_.setHint(QString());
    // ChooseFormula leaves these buttons disabled after the right pick, so without this the next
    // story could not be answered.
    form_.setFormulaButtonsEnabled(true);
    form_.showAnswerButtons(false);
    form_.showFormulaButtons(false);

    const std::int32_t count = state_.questionCount;
    if (const CategoryEntry* category = categoryForCount(count)) {
        category->ask(*this);
        // A routine that gave up because the program is ending leaves a half-built question, and
        // clicks on it must stay blocked.
        questionReady_ = !platform_.exitRequested();
        if (questionReady_) {
            form_.focusFirstChoice();
        }
    } else if (count >= kFinalFirstCount && count <= kFinalLastCount) {
        // Reached only when no category covers the count, that is, after the last question.
        ShowFinalResult(*this);
    }
}

// The index is stored first because GradeAnswer reads the caption of the button in clickedAnswer.
// Once the questions are used up, the click changes nothing else.
void RunController::SubmitAnswer(std::int16_t index) {
    state_.clickedAnswer = index;
    if (const CategoryEntry* category = categoryForCount(state_.questionCount)) {
        GradeAnswer(*this, category->category);
    }
}

void RunController::onAnswerClicked(int index) {
    if (questionReady_) {
        SubmitAnswer(static_cast<std::int16_t>(index));
    }
}

void RunController::onFormulaClicked(int index) {
    if (questionReady_) {
        ChooseFormula(*this, static_cast<std::int16_t>(index));
    }
}

// Passes the state's own seed to the platform helper. A false result must end the calling routine.
bool RunController::ReseedFromClock() {
    return platform::ReseedFromClock(platform_, state_.seed);
}

bool RunController::ProcessEvents() {
    return platform::ProcessEvents(platform_);
}

// If the pause reports the end, the short circuit skips the event processing and returns false.
bool RunController::PauseThenProcessEvents(std::int32_t ms) {
    return platform::Pause(platform_, ms) && ProcessEvents();
}

// Callers rely on results from 1 to k: they subtract 1 from Draw(3) to index three buttons or
// three rows, and a 0 would fall outside them.
std::int32_t RunController::Draw(std::int32_t k) {
    return platform::Draw(platform_, k);
}

}  // namespace sansu::drill
