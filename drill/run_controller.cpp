#include "drill/run_controller.h"

#include <QColor>

#include "drill/categories/story_problems.h"
#include "drill/final_result.h"
#include "drill/grading.h"
#include "platform/platform.h"
#include "platform/waits.h"
#include "window/form1.h"

namespace sansu::drill {
namespace {

const QColor kUnanswered(0x80, 0x80, 0xFF);
const QColor kHintHidden(0xC0, 0xC0, 0xFF);

}  // namespace

RunController::RunController(window::Form1& form, platform::Platform& platform)
    : form_(form), platform_(platform) {
    using window::Form1;
    connect(&form_, &Form1::command1Clicked, this, &RunController::StartNextQuestion);
    connect(&form_, &Form1::command2Clicked, &form_, &Form1::ExitDrill);
    connect(&form_, &Form1::command3Clicked, this, &RunController::onAnswerClicked);
    connect(&form_, &Form1::command4Clicked, this, &RunController::onFormulaClicked);
    connect(&form_, &Form1::label3Clicked, &form_, &Form1::ToggleHint);
}

void RunController::Load(QSize screenPixels) {
    form_.applyLoadGeometry(screenPixels);
    state_.formulaMissed = 0;
    form_.hintShown = 0;
    form_.Label3->setForeColour(kHintHidden);
    form_.Label9->setVisible(true);
    ResetBoard();
    form_.Command1->setVisible(true);
}

void RunController::ResetBoard() {
    for (window::DesignButton* button : form_.Command3) {
        button->setEnabled(false);
    }
    for (int i = 0; i < 3; ++i) {
        form_.Label1.at(i)->setVisible(false);
    }
    for (int i = 0; i < 3; ++i) {
        form_.Label7.at(i)->setVisible(false);
    }
    form_.Label3->setEnabled(false);
    for (int i = 1; i <= 20; ++i) {
        form_.Label4.at(i)->setBackColour(kUnanswered);
    }
    state_.score = 0;
    state_.questionCount = 0;
    form_.Label1[3]->setGeometry(4, 16, 15, form_.Label1[3]->height());
    form_.Label1[4]->setGeometry(30, 9, 6, form_.Label1[4]->height());
    for (window::DesignPanel* picture : {form_.Picture6, form_.Picture7, form_.Picture5,
                                         form_.Picture8, form_.Picture9, form_.Picture10}) {
        picture->setVisible(false);
    }
    for (window::DesignPanel* picture : {form_.Picture5, form_.Picture6, form_.Picture7,
                                         form_.Picture8, form_.Picture9, form_.Picture10}) {
        picture->move(2000, 500);
    }
}

void RunController::StartNextQuestion() {
    questionReady_ = false;
    for (window::DesignPanel* picture :
         {form_.Picture5, form_.Picture7, form_.Picture8, form_.Picture9}) {
        picture->move(1000, 1000);
    }
    form_.Picture6->move(1000, form_.Picture6->y());
    form_.Label3->setEnabled(true);
    form_.Command1->setEnabled(false);
    for (window::DesignButton* button : form_.Command3) {
        button->setEnabled(true);
    }
    form_.Label3->setCaption(QString());
    for (window::DesignButton* button : form_.Command4) {
        button->setEnabled(true);
    }
    for (int i = 0; i < 3; ++i) {
        form_.Command3.at(i)->setVisible(false);
    }
    for (window::DesignButton* button : form_.Command4) {
        button->setVisible(false);
    }

    const std::int32_t count = state_.questionCount;
    if (const CategoryEntry* category = categoryForCount(count)) {
        category->ask(*this);
        questionReady_ = !platform_.exitRequested();
    } else if (count >= kFinalFirstCount && count <= kFinalLastCount) {
        ShowFinalResult(*this);
    }
}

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

bool RunController::ReseedFromClock() {
    return platform::ReseedFromClock(platform_, state_.seed);
}

bool RunController::ProcessEvents() {
    return platform::ProcessEvents(platform_);
}

bool RunController::PauseThenProcessEvents(std::int32_t ms) {
    return platform::Pause(platform_, ms) && ProcessEvents();
}

std::int32_t RunController::Draw(std::int32_t k) {
    return platform::Draw(platform_, k);
}

}  // namespace sansu::drill
