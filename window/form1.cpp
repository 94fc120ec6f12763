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
#include "platform/task_lists.h"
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
#include "window/load_geometry.h"
#include "window/touch_taps.h"

namespace sansu::window {
namespace {

QRect designPlace(const ControlDesign& design) {
    return {toPixels(design.left, design.units), toPixels(design.top, design.units),
            toPixels(design.width, design.units), toPixels(design.height, design.units)};
}

void applyLook(QWidget* widget, const ControlDesign& design, DesignScale scale,
               const QCursor& hand) {
    widget->setObjectName(design.name);
    widget->setGeometry(scale.rect(designPlace(design)));
    if (design.font) {
        widget->setFont(designFont(*design.font, scale));
    }
    if (design.handCursor) {
        widget->setCursor(hand);
    }
    widget->setEnabled(!design.disabled);
    widget->setVisible(!design.hidden);
}

double primaryDevicePixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

QIcon scaledWindowIcon(DesignScale scale, double devicePixelRatio) {
    const QString png = QStringLiteral(":/assets/window_icon.png");
    QIcon icon(png);
    if (!scale.isIdentity() || devicePixelRatio != 1.0) {
        icon.addPixmap(pixelArt(png, scale, devicePixelRatio));
    }
    return icon;
}

}  // namespace

Form1::Form1(platform::Platform& platform, DesignScale scale, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      platform_(platform),
      scale_(scale),
      devicePixelRatio_(primaryDevicePixelRatio()) {
    prepareAccessibleRoles();
    setObjectName(QStringLiteral("Form1"));
    // What a window switcher may show; the window itself has no title bar.
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setWindowIcon(scaledWindowIcon(scale_, devicePixelRatio_));
    setFont(defaultWindowFont(scale_));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(kFormColour));
    setPalette(pal);
    setAutoFillBackground(true);
    setGeometry(scale_.rect(QRect(105 / kTwipsPerPixel, 105 / kTwipsPerPixel,
                                  18465 / kTwipsPerPixel, 13170 / kTwipsPerPixel)));
    build();
    bindControls();
    connectClicks();
    describeForAssistiveTools(*this);
    announcer_ = new Announcer(
        *this, {questionStrip_, hintLine_, bondBoxes_.at(0), bondBoxes_.at(1), bondBoxes_.at(2)});
    keepHandOverDisabledControls(*this);
}

void Form1::build() {
    const auto& design = form1Design();
    const QCursor hand = handPointer(scale_, devicePixelRatio_);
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
                applyLook(panel, c, scale_, hand);
                if (!c.image.isEmpty()) {
                    // The panel takes the image's size.
                    panel->setImage(
                        designPicture(c.image, designPlace(c).size(), scale_, devicePixelRatio_));
                }
                controls_.insert(c.name, panel);
                break;
            }
            case ControlKind::Button: {
                auto* button = new DesignButton(parent);
                button->setBackColour(QColor::fromRgb(c.back));
                button->setText(c.text);
                applyLook(button, c, scale_, hand);
                controls_.insert(c.name, button);
                break;
            }
            case ControlKind::Label: {
                auto* label = new DesignLabel(parent);
                label->setForeColour(QColor::fromRgb(c.fore));
                label->setBackColour(QColor::fromRgb(c.back));
                label->setOpaque(c.opaque);
                label->setBorder(c.border);
                label->setAlignment(Qt::AlignTop | (c.centred ? Qt::AlignHCenter : Qt::AlignLeft));
                label->setCaption(c.text);
                applyLook(label, c, scale_, hand);
                controls_.insert(c.name, label);
                break;
            }
        }
    }
    // Later siblings paint on top, so raise from back to front: labels first, then panels
    // and buttons, each group in reverse table order.
    for (const bool labels : {true, false}) {
        for (auto c = design.rbegin(); c != design.rend(); ++c) {
            if (c->kind != ControlKind::Timer && (c->kind == ControlKind::Label) == labels) {
                controls_.value(c->name)->raise();
            }
        }
    }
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
    for (int k = 0; k <= kProgressCells; ++k) {
        cells_.at(k) = label(designName("Label4", k));
    }
    for (const Ruler ruler : {Ruler::Centimetre, Ruler::Millimetre}) {
        const auto index = static_cast<std::size_t>(ruler);
        rulerBars_.at(index) = label(designName(ruler));
        const auto& design = form1Design();
        rulerBarPlaces_.at(index) = designPlace(*std::find_if(
            design.begin(), design.end(),
            [&ruler](const ControlDesign& c) { return c.name == designName(ruler); }));
    }
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        pictures_.at(i) = panel(designName(static_cast<Picture>(i)));
    }
    questionStrip_ = label(QStringLiteral("Label2"));
    hintLine_ = label(QStringLiteral("Label3"));
    hintPrompt_ = label(QStringLiteral("Label9"));
    band_ = label(QStringLiteral("Label6"));
    titlePanel_ = panel(QStringLiteral("Picture11"));
    mainPanel_ = panel(QStringLiteral("Picture3"));
}

void Form1::connectClicks() {
    // A window system never delivers a click to a hidden button; synthetic clicks may.
    connect(startButton_, &QPushButton::clicked, this, &Form1::command1Clicked);
    connect(exitButton_, &QPushButton::clicked, this, &Form1::command2Clicked);
    for (int i = 0; i < static_cast<int>(answerButtons_.size()); ++i) {
        connect(answerButtons_.at(i), &QPushButton::clicked, this, [this, i] {
            if (answerButtons_.at(i)->isVisibleTo(this)) {
                emit command3Clicked(i);
            }
        });
    }
    for (int i = 0; i < static_cast<int>(formulaButtons_.size()); ++i) {
        connect(formulaButtons_.at(i), &QPushButton::clicked, this, [this, i] {
            if (formulaButtons_.at(i)->isVisibleTo(this)) {
                emit command4Clicked(i);
            }
        });
    }
    connect(hintLine_, &DesignLabel::clicked, this, &Form1::label3Clicked);

    // A finger's tap is one click on these, through the same handlers and guards.
    auto* taps = new TouchTaps(*this, scale_);
    for (DesignButton* button : {startButton_, exitButton_}) {
        taps->addButton(*button);
    }
    for (DesignButton* button : answerButtons_) {
        taps->addButton(*button);
    }
    for (DesignButton* button : formulaButtons_) {
        taps->addButton(*button);
    }
    taps->addLabel(*hintLine_);
}

void Form1::applyLoadGeometry(QRect monitor) {
    // The rules of the design hold for the screen as the scaled design sees it.
    const QSize designed(static_cast<int>(monitor.width() / scale_.factor()),
                         static_cast<int>(monitor.height() / scale_.factor()));
    const LoadGeometry g = computeLoadGeometry(QRect(monitor.topLeft(), designed));
    setGeometry(monitor);
    exitButton_->move(scale_.at(g.command2Left), exitButton_->y());
    mainPanel_->move(scale_.at(g.picture3Left), mainPanel_->y());
    titlePanel_->move(scale_.at(g.picture11Left), titlePanel_->y());
    band_->resize(monitor.width(), band_->height());
}

void Form1::showFullScreenOnItsMonitor() {
    winId();  // the native window, for its hints before it is mapped
    if (QWindow* native = windowHandle()) {
        if (QScreen* monitor = QGuiApplication::screenAt(geometry().center())) {
            native->setScreen(monitor);
        }
        platform::keepOutOfTaskLists(*native);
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
