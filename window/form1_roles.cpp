// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the drill does to the window, control by control.
#include <QColor>

#include "window/announcements.h"
#include "window/design_button.h"
#include "window/design_label.h"
#include "window/design_panel.h"
#include "window/focus_scan.h"
#include "window/form1.h"
#include "window/keyboard_focus.h"
#include "window/progress_board.h"

namespace sansu::window {

QPushButton* Form1::startButton() const {
    return startButton_;
}

QPushButton* Form1::exitButton() const {
    return exitButton_;
}

// The index runs from 0 to kChoices, so the last one is the fourth button that showAnswerButtons
// leaves alone. An index outside that range, negative ones included, makes at() throw
// std::out_of_range.
QPushButton* Form1::answerButton(int index) const {
    return answerButtons_.at(index);
}

QPushButton* Form1::formulaButton(int index) const {
    return formulaButtons_.at(index);
}

QLabel* Form1::questionStrip() const {
    return questionStrip_;
}

void Form1::showStartButton() {
    startButton_->setVisible(true);
}

void Form1::setStartButtonEnabled(bool enabled) {
    startButton_->setEnabled(enabled);
}

void Form1::setQuestion(const QString& text) {
    // Setting the text already shown ends here, so a screen reader is not made to repeat it.
    if (text == questionStrip_->caption()) {
        return;
    }
    // The caption goes in first, because announce is handed just the label and not the text.
    questionStrip_->setCaption(text);
    announcer_->announce(questionStrip_);
}

void Form1::setHint(const QString& text) {
    if (text == hintLine_->caption()) {
        return;
    }
    hintLine_->setCaption(text);
    // A hidden hint is stored without a word, since announcing it would give it away to a child
    // using a screen reader.
    if (hintShown_ == 1) {
        announcer_->announce(hintLine_);
    }
}

const QString& Form1::hint() const {
    return hintLine_->caption();
}

// The flag and the drawing change together: setHint goes by hintShown_ to decide whether a new
// text is announced.
void Form1::startWithHintHidden() {
    hintShown_ = 0;
    showHintText(false);
}

void Form1::setHintClickable(bool clickable) {
    hintLine_->setEnabled(clickable);
}

void Form1::showHintLine() {
    hintLine_->setVisible(true);
}

void Form1::showHintPrompt() {
    hintPrompt_->setVisible(true);
}

void Form1::setAnswerCaption(int index, const QString& caption) {
    answerButtons_.at(index)->setText(caption);
}

QString Form1::answerCaption(int index) const {
    return answerButtons_.at(index)->text();
}

void Form1::showAnswerButtons(bool shown) {
    // Stops at kChoices, one short of the array, so the extra button keeps its visibility.
    // setAnswerButtonsEnabled has no such limit.
    for (int i = 0; i < kChoices; ++i) {
        answerButtons_.at(i)->setVisible(shown);
    }
}

void Form1::setAnswerButtonsEnabled(bool enabled) {
    for (DesignButton* button : answerButtons_) {
        button->setEnabled(enabled);
    }
}

void Form1::setFormulaCaption(int index, const QString& caption) {
    formulaButtons_.at(index)->setText(caption);
}

void Form1::showFormulaButtons(bool shown) {
    for (DesignButton* button : formulaButtons_) {
        button->setVisible(shown);
    }
}

void Form1::setFormulaButtonsEnabled(bool enabled) {
    for (DesignButton* button : formulaButtons_) {
        button->setEnabled(enabled);
    }
}

void Form1::showBondDiagram(bool shown) {
    // Boxes first, then the marks they cover.
    for (DesignLabel* box : bondBoxes_) {
        box->setVisible(shown);
    }
    for (DesignLabel* mark : bondMarks_) {
        mark->setVisible(shown);
    }
}

void Form1::setBondBox(BondBox box, const QString& text) {
    DesignLabel* label = bondBoxes_.at(static_cast<std::size_t>(box));
    if (text == label->caption()) {
        return;
    }
    label->setCaption(text);
    // Visibility is taken relative to this window, so a box in a shown diagram counts even while
    // the window itself is not on screen.
    if (label->isVisibleTo(this)) {
        announcer_->announce(label);
    }
}

void Form1::setUnitCaptions(const QString& caption) {
    for (DesignLabel* label : unitCaptions_) {
        label->setCaption(caption);
    }
}

void Form1::markCell(int k, CellMark mark) {
    board_->setCellColour(k, cellColour(mark));
}

DesignLabel* Form1::barFor(Ruler ruler) const {
    return rulerBars_.at(static_cast<std::size_t>(ruler));
}

// Stores the place in design pixels and sets the widget from it. The height is read from the old
// place before that is overwritten: a bar kept as 50 by 8, placed at (30, 20) with length 70,
// becomes 70 by 8 there.
void Form1::placeRulerBar(Ruler ruler, QPoint topLeft, int length) {
    QRect& place = rulerBarPlaces_.at(static_cast<std::size_t>(ruler));
    place = QRect(topLeft, QSize(length, place.height()));
    // By its edges, so a scaled bar still ends on the scaled ruler's mark.
    barFor(ruler)->setGeometry(scale_.rect(place));
}

void Form1::setRulerBarLength(Ruler ruler, int length) {
    const QRect& place = rulerBarPlaces_.at(static_cast<std::size_t>(ruler));
    // topLeft() returns a copy, so placeRulerBar can overwrite the entry that `place` refers to.
    placeRulerBar(ruler, place.topLeft(), length);
}

void Form1::showRulerBar(Ruler ruler) {
    barFor(ruler)->setVisible(true);
}

DesignPanel* Form1::pictureFor(Picture picture) const {
    return pictures_.at(static_cast<std::size_t>(picture));
}

void Form1::movePicture(Picture picture, QPoint place) {
    // Kept in design pixels, so a new scale puts it in the same place.
    picturePlaces_.at(static_cast<std::size_t>(picture)) = place;
    pictureFor(picture)->move(scale_.point(place));
}

void Form1::movePictureAcross(Picture picture, int left) {
    // The top comes from the stored design place, not from the widget, so repeated moves at a
    // scale gather no rounding error.
    movePicture(picture, QPoint(left, picturePlaces_.at(static_cast<std::size_t>(picture)).y()));
}

void Form1::showPicture(Picture picture, bool shown) {
    pictureFor(picture)->setVisible(shown);
}

void Form1::focusFirstChoice() {
    for (DesignButton* button : formulaButtons_) {
        // Hidden or disabled formula buttons are passed over, which is how a question without a
        // formula step, or with that step done, falls through to the answers.
        if (button->isVisibleTo(this) && button->isEnabled()) {
            keyboardFocus_->moveTo(button);
            return;
        }
    }
    keyboardFocus_->moveTo(answerButtons_.front());
}

void Form1::startFocusScan(std::chrono::milliseconds period) {
    // The scan drives the same KeyboardFocus that focusFirstChoice moves, so both act on one
    // focus.
    new FocusScan(*keyboardFocus_, period);
}

}  // namespace sansu::window
