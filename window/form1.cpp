// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/platform.h"
#include "window/accessibility.h"
#include "window/announcements.h"
#include "window/design_button.h"
#include "window/design_images.h"
#include "window/design_label.h"
#include "window/design_panel.h"
#include "window/design_table.h"
#include "window/fonts.h"
#include "window/hand_over_disabled.h"
#include "window/hand_pointer.h"
#include "window/keyboard_focus.h"
#include "window/load_geometry.h"
#include "window/progress_board.h"
#include "window/touch_taps.h"

namespace sansu::window {
namespace {

QRect designPlace(const ControlDesign& design) {
    return {toPixels(design.left, design.units), toPixels(design.top, design.units),
            toPixels(design.width, design.units), toPixels(design.height, design.units)};
}

const ControlDesign& designOf(const QString& name) {
    const auto& design = form1Design();
    return *std::find_if(design.begin(), design.end(),
                         [&name](const ControlDesign& c) { return c.name == name; });
}

// Once every control has its place: shown earlier, a control without one would size itself
// to its text, in a font it does not keep.
void showAsDesigned(const QHash<QString, QWidget*>& controls) {
    for (const ControlDesign& c : form1Design()) {
        if (c.kind != ControlKind::Timer && c.kind != ControlKind::Cell) {
            controls.value(c.name)->setVisible(!c.hidden);
        }
    }
}

double primaryDevicePixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

QIcon scaledWindowIcon(DesignScale scale, double devicePixelRatio) {
    const QImage art = windowIconArt();
    QIcon icon(QPixmap::fromImage(art));
    if (!scale.isIdentity() || devicePixelRatio != 1.0) {
        icon.addPixmap(pixelArt(art, scale, devicePixelRatio));
    }
    return icon;
}

}  // namespace

Form1::Form1(platform::Platform& platform, DesignScale scale, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), platform_(platform), scale_(scale) {
    prepareAccessibleRoles();
    setObjectName(QStringLiteral("Form1"));
    // What a window switcher may show; the window itself has no title bar.
    setWindowTitle(QGuiApplication::applicationDisplayName());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(kFormColour));
    setPalette(pal);
    setAutoFillBackground(true);
    setGeometry(scale_.rect(QRect(105 / kTwipsPerPixel, 105 / kTwipsPerPixel,
                                  18465 / kTwipsPerPixel, 13170 / kTwipsPerPixel)));
    build();
    bindControls();
    applyDesignScale();
    showAsDesigned(controls_);
    writeCaptions();
    connectClicks();
    takeKeys();
    describeForAssistiveTools(*this, describedControls());
    announcer_ = new Announcer(
        *this, {questionStrip_, hintLine_, bondBoxes_.at(0), bondBoxes_.at(1), bondBoxes_.at(2)});
    keepHandOverDisabledControls(handCursorControls());
}

void Form1::build() {
    const auto& design = form1Design();
    for (const ControlDesign& c : design) {
        QWidget* parent = c.container.isEmpty() ? this : controls_.value(c.container);
        Q_ASSERT(parent != nullptr);
        switch (c.kind) {
            case ControlKind::Timer: {
                auto* timer = new QTimer(this);
                timer->setObjectName(c.name);
                timer_ = timer;
                continue;
            }
            case ControlKind::Panel: {
                auto* panel = new DesignPanel(parent);
                panel->setBackColour(QColor::fromRgb(c.back));
                panel->setBorder(c.border);
                panel->setObjectName(c.name);
                controls_.insert(c.name, panel);
                break;
            }
            case ControlKind::Button: {
                auto* button = new DesignButton(parent);
                button->setBackColour(QColor::fromRgb(c.back));
                button->setObjectName(c.name);
                controls_.insert(c.name, button);
                break;
            }
            case ControlKind::Label: {
                auto* label = new DesignLabel(parent);
                label->setColours(QColor::fromRgb(c.fore), QColor::fromRgb(c.back));
                label->setOpaque(c.opaque);
                label->setBorder(c.border);
                label->setAlignment(Qt::AlignTop | (c.centred ? Qt::AlignHCenter : Qt::AlignLeft));
                label->setObjectName(c.name);
                controls_.insert(c.name, label);
                break;
            }
            case ControlKind::Cell: {
                if (board_ == nullptr) {
                    board_ = new ProgressBoard(parent);
                }
                board_->addCell(designIndex(c.name), QColor::fromRgb(c.back));
                continue;
            }
        }
    }
    // Later siblings paint on top, so raise from back to front: labels first, then panels
    // and buttons, each group in reverse table order. The board lies where its front cell,
    // the table's first, would.
    const auto frontCell = std::find_if(design.begin(), design.end(), [](const ControlDesign& c) {
        return c.kind == ControlKind::Cell;
    });
    for (const bool labels : {true, false}) {
        for (auto c = design.rbegin(); c != design.rend(); ++c) {
            const bool label = c->kind == ControlKind::Label || c->kind == ControlKind::Cell;
            if (c->kind == ControlKind::Timer || label != labels) {
                continue;
            }
            if (c->kind == ControlKind::Cell) {
                if (&*c == &*frontCell) {
                    board_->raise();
                }
                continue;
            }
            controls_.value(c->name)->raise();
        }
    }
}

void Form1::writeCaptions() {
    // The first text or state a control gets starts the toolkit's accessibility bridge,
    // which waits for the session bus: on a desk without one, until a bus is launched. The
    // bus is reached on a thread of its own meanwhile, so the rest of the window is built
    // first.
    for (const ControlDesign& c : form1Design()) {
        if (c.kind == ControlKind::Timer || c.kind == ControlKind::Cell) {
            continue;
        }
        QWidget* widget = controls_.value(c.name);
        if (c.kind == ControlKind::Button) {
            static_cast<DesignButton*>(widget)->setText(c.text);
        } else if (c.kind == ControlKind::Label) {
            static_cast<DesignLabel*>(widget)->setCaption(c.text);
        }
        widget->setEnabled(!c.disabled);
    }
}

void Form1::applyDesignScale() {
    devicePixelRatio_ = primaryDevicePixelRatio();
    setWindowIcon(scaledWindowIcon(scale_, devicePixelRatio_));
    setFont(defaultWindowFont(scale_));
    const QCursor hand = handPointer(scale_, devicePixelRatio_);
    for (const ControlDesign& c : form1Design()) {
        if (c.kind == ControlKind::Timer || c.kind == ControlKind::Cell) {
            continue;  // the cells are placed with the borders
        }
        QWidget* widget = controls_.value(c.name);
        const QRect place = currentPlace(c, widget);
        if (c.units == Units::Pixels && c.kind == ControlKind::Panel) {
            // A picture keeps its size wherever it is moved, as its image does.
            widget->setGeometry(QRect(scale_.point(place.topLeft()),
                                      QSize(scale_.at(place.width()), scale_.at(place.height()))));
        } else {
            widget->setGeometry(scale_.rect(place));
        }
        if (c.font) {
            widget->setFont(designFont(*c.font, scale_));
        }
        if (c.handCursor) {
            widget->setCursor(hand);
        }
        if (!c.image.isEmpty()) {
            // Pictures start hidden: each is drawn at this scale when it is first seen.
            static_cast<DesignPanel*>(widget)->setImage(
                [png = c.image, size = designPlace(c).size(), scale = scale_,
                 ratio = devicePixelRatio_] { return designPicture(png, size, scale, ratio); });
        }
    }
    layBordersOnDevicePixels();
}

QRect Form1::currentPlace(const ControlDesign& design, const QWidget* widget) const {
    for (std::size_t i = 0; i < rulerBars_.size(); ++i) {
        if (rulerBars_.at(i) == widget) {
            return rulerBarPlaces_.at(i);
        }
    }
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        if (pictures_.at(i) == widget) {
            return {picturePlaces_.at(i), designPlace(design).size()};
        }
    }
    return designPlace(design);
}

void Form1::layBordersOnDevicePixels() {
    std::vector<ProgressBoard::CellPlace> cells;
    cells.reserve(kProgressCells);
    for (const ControlDesign& c : form1Design()) {
        if (c.kind == ControlKind::Cell) {
            const BorderedPlace p = borderedPlace(c, *board_->parentWidget());
            cells.push_back({designIndex(c.name), p.place, p.deviceBox});
        } else if (c.kind == ControlKind::Label && c.border) {
            auto* label = static_cast<DesignLabel*>(controls_.value(c.name));
            const BorderedPlace p = borderedPlace(c, *label->parentWidget());
            if (!p.deviceBox.isNull()) {
                label->setGeometry(p.place);
            }
            label->setDeviceBox(p.deviceBox);
        }
    }
    board_->placeCells(cells);
}

Form1::BorderedPlace Form1::borderedPlace(const ControlDesign& design,
                                          const QWidget& container) const {
    const double ratio = devicePixelRatio_;
    // As designed every edge lies on a whole pixel and each shared border is one line.
    if (scale_.isIdentity() && ratio == 1.0) {
        return {scale_.rect(designPlace(design)), {}};
    }
    const double devicePerDesign = scale_.factor() * ratio;
    const QPoint origin = &container == this ? QPoint(0, 0) : container.mapTo(this, QPoint(0, 0));
    // A design pixel's column and row on the window's device pixels.
    const auto column = [&](int x) {
        return static_cast<int>(std::lround(origin.x() * ratio + devicePerDesign * x));
    };
    const auto row = [&](int y) {
        return static_cast<int>(std::lround(origin.y() * ratio + devicePerDesign * y));
    };
    // Neighbours overlap by their border: the last pixel of one is the first of the next,
    // so both draw it on the same device pixel.
    const QRect place = designPlace(design);
    const QRect box(QPoint(column(place.left()), row(place.top())),
                    QPoint(column(place.right()), row(place.bottom())));
    // The control covers the box with whole pixels of its own.
    const QPoint topLeft(static_cast<int>(std::floor(box.left() / ratio)),
                         static_cast<int>(std::floor(box.top() / ratio)));
    const QPoint end(static_cast<int>(std::ceil((box.right() + 1) / ratio)),
                     static_cast<int>(std::ceil((box.bottom() + 1) / ratio)));
    return {QRect(topLeft - origin, end - origin - QPoint(1, 1)), box};
}

void Form1::setDesignScale(DesignScale scale) {
    if (scale.factor() == scale_.factor() && primaryDevicePixelRatio() == devicePixelRatio_) {
        return;
    }
    scale_ = scale;
    applyDesignScale();
    touchTaps_->setScale(scale_);
    keyboardFocus_->setScale(scale_);
}

void Form1::bindControls() {
    const auto label = [this](const QString& name) {
        return qobject_cast<DesignLabel*>(controls_.value(name));
    };
    const auto button = [this](const QString& name) {
        return qobject_cast<DesignButton*>(controls_.value(name));
    };
    const auto panel = [this](const QString& name) {
        return qobject_cast<DesignPanel*>(controls_.value(name));
    };
    startButton_ = button(QStringLiteral("Command1"));
    exitButton_ = button(QStringLiteral("Command2"));
    for (int i = 0; i <= kChoices; ++i) {
        answerButtons_.at(i) = button(designName("Command3", i));
    }
    for (int i = 0; i < kChoices; ++i) {
        formulaButtons_.at(i) = button(designName("Command4", i));
        unitCaptions_.at(i) = label(designName("Label5", i));
    }
    for (int i = 0; i < 3; ++i) {
        bondBoxes_.at(i) = label(designName("Label1", i));
        bondMarks_.at(i) = label(designName("Label7", i));
    }
    for (const Ruler ruler : {Ruler::Centimetre, Ruler::Millimetre}) {
        const auto index = static_cast<std::size_t>(ruler);
        rulerBars_.at(index) = label(designName(ruler));
        rulerBarPlaces_.at(index) = designPlace(designOf(designName(ruler)));
    }
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const QString name = designName(static_cast<Picture>(i));
        pictures_.at(i) = panel(name);
        picturePlaces_.at(i) = designPlace(designOf(name)).topLeft();
    }
    questionStrip_ = label(QStringLiteral("Label2"));
    hintLine_ = label(QStringLiteral("Label3"));
    hintPrompt_ = label(QStringLiteral("Label9"));
    hintFrame_ = label(QStringLiteral("Label8"));
    band_ = label(QStringLiteral("Label6"));
    titlePanel_ = panel(QStringLiteral("Picture11"));
    mainPanel_ = panel(QStringLiteral("Picture3"));
    questionPanel_ = panel(QStringLiteral("Picture1"));
    illustrationFrame_ = panel(QStringLiteral("Picture4"));
}

DescribedControls Form1::describedControls() const {
    DescribedControls described{.exitButton = exitButton_,
                                .questionPanel = questionPanel_,
                                .questionStrip = questionStrip_,
                                .hintLine = hintLine_,
                                .board = mainPanel_,
                                .illustrationFrame = illustrationFrame_};
    for (int i = 0; i < kChoices; ++i) {
        described.answerButtons.at(i) = answerButtons_.at(i);
        described.formulaButtons.at(i) = formulaButtons_.at(i);
    }
    described.cells = board_;
    return described;
}

std::vector<QWidget*> Form1::handCursorControls() const {
    std::vector<QWidget*> controls;
    for (const ControlDesign& c : form1Design()) {
        if (c.handCursor) {
            controls.push_back(controls_.value(c.name));
        }
    }
    return controls;
}

void Form1::connectClicks() {
    // A window system never delivers a click to a hidden button; synthetic clicks may.
    connect(startButton_, &QPushButton::clicked, this, &Form1::startClicked);
    connect(exitButton_, &QPushButton::clicked, this, &Form1::exitClicked);
    for (int i = 0; i < static_cast<int>(answerButtons_.size()); ++i) {
        connect(answerButtons_.at(i), &QPushButton::clicked, this, [this, i] {
            if (answerButtons_.at(i)->isVisibleTo(this)) {
                emit answerClicked(i);
            }
        });
    }
    for (int i = 0; i < static_cast<int>(formulaButtons_.size()); ++i) {
        connect(formulaButtons_.at(i), &QPushButton::clicked, this, [this, i] {
            if (formulaButtons_.at(i)->isVisibleTo(this)) {
                emit formulaClicked(i);
            }
        });
    }
    connect(hintLine_, &DesignLabel::clicked, this, &Form1::hintLineClicked);

    // A finger's tap is one click on these, through the same handlers and guards.
    touchTaps_ = new TouchTaps(*this, scale_);
    for (DesignButton* button : {startButton_, exitButton_}) {
        touchTaps_->addButton(*button);
    }
    for (DesignButton* button : answerButtons_) {
        touchTaps_->addButton(*button);
    }
    for (DesignButton* button : formulaButtons_) {
        touchTaps_->addButton(*button);
    }
    touchTaps_->addLabel(*hintLine_);
}

void Form1::takeKeys() {
    // The controls a child may click, in reading order; the exit button last.
    std::vector<KeyboardFocus::Stop> stops{{startButton_, startButton_, false}};
    for (DesignButton* button : formulaButtons_) {
        stops.push_back({button, button, true});
    }
    for (int i = 0; i < kChoices; ++i) {
        stops.push_back({answerButtons_.at(i), answerButtons_.at(i), true});
    }
    // The hint line is transparent: its ring traces the frame the child sees it in.
    stops.push_back({hintLine_, hintFrame_, true});
    stops.push_back({exitButton_, exitButton_, false});
    keyboardFocus_ = new KeyboardFocus(*this, std::move(stops), scale_);
}

bool Form1::focusNextPrevChild(bool /*next*/) {
    // The toolkit moves the focus on when the run hides or disables the focused control, and
    // could land on the exit button. The focus waits there instead (KeyboardFocus).
    return true;
}

void Form1::applyLoadGeometry(QRect monitor) {
    // The rules of the design hold for the screen as the scaled design sees it.
    const QSize designed(static_cast<int>(monitor.width() / scale_.factor()),
                         static_cast<int>(monitor.height() / scale_.factor()));
    const LoadGeometry g = computeLoadGeometry(QRect(monitor.topLeft(), designed));
    setGeometry(monitor);
    exitButton_->move(scale_.at(g.exitButtonLeft), exitButton_->y());
    mainPanel_->move(scale_.at(g.mainPanelLeft), mainPanel_->y());
    titlePanel_->move(scale_.at(g.titlePanelLeft), titlePanel_->y());
    band_->resize(monitor.width(), band_->height());
    layBordersOnDevicePixels();
}

void Form1::showFullScreenOnItsMonitor() {
    winId();  // the native window, for its hints before it is mapped
    if (QWindow* native = windowHandle()) {
        if (QScreen* monitor = QGuiApplication::screenAt(geometry().center())) {
            native->setScreen(monitor);
        }
        taskLists_.keepOut(*native);
    }
    showFullScreen();
}

void Form1::coverMonitor(QRect monitor) {
    QWindow* native = windowHandle();
    QScreen* target = QGuiApplication::screenAt(monitor.center());
    if (!isVisible() || native == nullptr || target == nullptr) {
        return;
    }
    if (native->screen() != target) {
        // A window manager keeps a full-screen window on the monitor it fills.
        showNormal();
        native->setScreen(target);
        setGeometry(monitor);
    }
    showFullScreen();
}

void Form1::ExitDrill() {
    if (exiting_) {
        return;
    }
    exiting_ = true;
    timer_->setInterval(0);
    platform_.processEvents();
    close();
    platform_.requestExit();
}

void Form1::closeEvent(QCloseEvent* event) {
    if (exiting_) {
        event->accept();
        return;
    }
    // Alt+F4, a task list's close, the window manager's delete: the same as the exit button.
    event->ignore();
    ExitDrill();
}

void Form1::ToggleHint() {
    constexpr std::array kToggled{Picture::MillimetreRuler, Picture::CentimetreRuler,
                                  Picture::Litre, Picture::Kilometre, Picture::Blank};
    if (hintShown_ == 0) {
        hintShown_ = 1;
        showHintText(true);
        for (const Picture picture : kToggled) {
            showPicture(picture, true);
        }
    } else if (hintShown_ == 1) {
        hintShown_ = 0;
        showHintText(false);
        for (const Picture picture : kToggled) {
            showPicture(picture, false);
        }
    }
}

void Form1::showHintText(bool shown) {
    hintLine_->setForeColour(QColor::fromRgb(shown ? colours::kHintShown : colours::kHintHidden));
    // Drawn in the frame's colour the text could not be seen: not drawing it looks the same,
    // and leaves nothing for a screen reader to read out.
    hintLine_->setCaptionWithheld(!shown);
    if (shown) {
        announcer_->announce(hintLine_);
    }
}

}  // namespace sansu::window
