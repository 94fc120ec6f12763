// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <array>
#include <chrono>
#include <vector>

#include "platform/task_lists.h"
#include "window/design_scale.h"
#include "window/roles.h"

class QLabel;
class QPushButton;
class QTimer;

namespace sansu::platform {
class Platform;
}

namespace sansu::window {

class Announcer;
class TouchTaps;
class DesignButton;
class DesignLabel;
class DesignPanel;
class ProgressBoard;
struct ControlDesign;
class KeyboardFocus;
struct DescribedControls;

// The drill's one window, made from the design table. Its controls are its own; the drill
// reaches them only through the calls below, named for what each control is to a child.
// Every control keeps its design name as object name (designName), which is how tests and
// tools find one. The window knows nothing of the drill: it emits one signal
// per click handler and the drill connects to them.
class Form1 final : public QWidget {
    Q_OBJECT
  public:
    // `scale` draws the whole design larger or smaller, for screens it does not fit as it is.
    explicit Form1(platform::Platform& platform, DesignScale scale = DesignScale(),
                   QWidget* parent = nullptr);

    // Draws the whole design at `scale` again, for the screen the window covers: places,
    // fonts, pictures, pointers and icon. What the drill set stays as it was: captions,
    // colours, what is shown and enabled, where the pictures and bars lie in their frames.
    // The load geometry follows; call applyLoadGeometry again for the monitor.
    void setDesignScale(DesignScale scale);
    [[nodiscard]] DesignScale designScale() const { return scale_; }

    // The load event's geometry: the whole of one monitor, and four controls placed by its
    // width.
    void applyLoadGeometry(QRect monitor);

    // Shows the window over the whole of the monitor the load placed it on, above panels
    // and task bars and out of task lists.
    void showFullScreenOnItsMonitor();
    // The shown window, full screen on `monitor` from now on, wherever it was.
    void coverMonitor(QRect monitor);

    // The exit button's handler; a close from the window manager ends the program the same way.
    void ExitDrill();
    // The hint line's handler: reveals or hides the hint text and the pictures.
    void ToggleHint();
    // 0 while the hint is hidden, 1 while it is shown.
    [[nodiscard]] int hintShown() const { return hintShown_; }

    // A control by its design name, or nullptr. For tests and tools.
    [[nodiscard]] QWidget* control(const QString& name) const { return controls_.value(name); }

    // The controls by role, for what clicks as a child would: the program ending on a
    // request from the system, the benchmarks.
    [[nodiscard]] QPushButton* startButton() const;
    [[nodiscard]] QPushButton* exitButton() const;
    [[nodiscard]] QPushButton* answerButton(int index) const;
    [[nodiscard]] QPushButton* formulaButton(int index) const;
    [[nodiscard]] QLabel* questionStrip() const;

    // The start button.
    void showStartButton();
    void setStartButtonEnabled(bool enabled);

    // The question strip. A screen reader says each new text.
    void setQuestion(const QString& text);

    // The hint line, its prompt above and the frame behind it. While the hint is hidden its
    // text is not drawn and not offered to a screen reader; while it is shown, a screen reader
    // says it when it is revealed and each new text.
    void setHint(const QString& text);
    [[nodiscard]] const QString& hint() const;
    // The hint starts hidden: its text in the frame's colour.
    void startWithHintHidden();
    void setHintClickable(bool clickable);
    void showHintLine();
    void showHintPrompt();

    // The answer buttons 0 to kChoices - 1, and a fourth that is never shown.
    void setAnswerCaption(int index, const QString& caption);
    [[nodiscard]] QString answerCaption(int index) const;
    void showAnswerButtons(bool shown);
    // All four.
    void setAnswerButtonsEnabled(bool enabled);

    // The formula buttons of the story problems.
    void setFormulaCaption(int index, const QString& caption);
    void showFormulaButtons(bool shown);
    void setFormulaButtonsEnabled(bool enabled);

    // The bond diagram: three boxes and the marks between them, shown or hidden as one. A
    // screen reader says what is written into a box while it is shown.
    void showBondDiagram(bool shown);
    void setBondBox(BondBox box, const QString& text);

    // The unit captions beside the answer buttons, all three alike.
    void setUnitCaptions(const QString& caption);

    // Progress cell k, 1 to kProgressCells.
    void markCell(int k, CellMark mark);

    // The bars laid over the rulers, in the ruler picture's design pixels; their height stays.
    void placeRulerBar(Ruler ruler, QPoint topLeft, int length);
    void setRulerBarLength(Ruler ruler, int length);
    void showRulerBar(Ruler ruler);

    // The pictures of the illustration frame, placed in the frame's design pixels.
    void movePicture(Picture picture, QPoint place);
    // Moves it across only; its top stays.
    void movePictureAcross(Picture picture, int left);
    void showPicture(Picture picture, bool shown);

    // The keyboard focus. A question is ready: the focus goes to its first formula button
    // or, when it has no formula step or that is done, to its first answer button.
    void focusFirstChoice();
    // For one switch: from now on the focus moves on by itself every `period`.
    void startFocusScan(std::chrono::milliseconds period);

  signals:
    // One per click handler; an index counts the buttons from the top.
    void startClicked();
    void exitClicked();
    void answerClicked(int index);
    void formulaClicked(int index);
    void hintLineClicked();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void build();
    void bindControls();
    void applyDesignScale();
    void writeCaptions();
    // Where the control lies in its container now, in design pixels.
    [[nodiscard]] QRect currentPlace(const ControlDesign& design, const QWidget* widget) const;
    // The bordered labels and cells (the board's, the bond diagram's boxes) on whole device
    // pixels, each border shared with a neighbour's drawn once.
    void layBordersOnDevicePixels();
    // Where a bordered control lies in its container, and the box it fills in the window's
    // device pixels; a null box as designed.
    struct BorderedPlace {
        QRect place;
        QRect deviceBox;
    };
    [[nodiscard]] BorderedPlace borderedPlace(const ControlDesign& design,
                                              const QWidget& container) const;
    void connectClicks();
    [[nodiscard]] DescribedControls describedControls() const;
    [[nodiscard]] std::vector<QWidget*> handCursorControls() const;
    void showHintText(bool shown);
    void takeKeys();
    [[nodiscard]] DesignPanel* pictureFor(Picture picture) const;
    [[nodiscard]] DesignLabel* barFor(Ruler ruler) const;

    platform::Platform& platform_;
    platform::TaskListExclusion taskLists_;
    DesignScale scale_;
    double devicePixelRatio_ = 1.0;
    QHash<QString, QWidget*> controls_;
    int hintShown_ = 0;
    bool exiting_ = false;

    // The controls the calls above reach, by role.
    DesignButton* startButton_ = nullptr;
    DesignButton* exitButton_ = nullptr;
    std::array<DesignButton*, kChoices + 1> answerButtons_{};
    std::array<DesignButton*, kChoices> formulaButtons_{};
    std::array<DesignLabel*, kChoices> unitCaptions_{};
    std::array<DesignLabel*, 3> bondBoxes_{};
    std::array<DesignLabel*, 3> bondMarks_{};
    ProgressBoard* board_ = nullptr;
    std::array<DesignLabel*, 2> rulerBars_{};
    std::array<QRect, 2> rulerBarPlaces_{};  // in design pixels, as last placed
    std::array<DesignPanel*, 6> pictures_{};
    std::array<QPoint, 6> picturePlaces_{};  // in the frame's design pixels, as last placed
    DesignLabel* questionStrip_ = nullptr;
    DesignLabel* hintLine_ = nullptr;
    DesignLabel* hintPrompt_ = nullptr;
    DesignLabel* hintFrame_ = nullptr;
    DesignLabel* band_ = nullptr;
    DesignPanel* titlePanel_ = nullptr;
    DesignPanel* mainPanel_ = nullptr;
    DesignPanel* questionPanel_ = nullptr;
    DesignPanel* illustrationFrame_ = nullptr;
    QTimer* timer_ = nullptr;
    Announcer* announcer_ = nullptr;
    TouchTaps* touchTaps_ = nullptr;
    KeyboardFocus* keyboardFocus_ = nullptr;
};

}  // namespace sansu::window
