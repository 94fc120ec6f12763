#include "window/form1.h"

#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include "platform/platform.h"
#include "window/accessibility.h"
#include "window/design_table.h"
#include "window/fonts.h"
#include "window/hand_over_disabled.h"
#include "window/hand_pointer.h"
#include "window/load_geometry.h"

namespace sansu::window {
namespace {

QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

void applyLook(QWidget* widget, const ControlDesign& design, const QCursor& hand) {
    widget->setObjectName(design.name);
    widget->setGeometry(toPixels(design.left, design.units), toPixels(design.top, design.units),
                        toPixels(design.width, design.units),
                        toPixels(design.height, design.units));
    if (design.font) {
        widget->setFont(designFont(*design.font));
    }
    if (design.handCursor) {
        widget->setCursor(hand);
    }
    widget->setEnabled(!design.disabled);
    widget->setVisible(!design.hidden);
}

}  // namespace

Form1::Form1(platform::Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), platform_(platform) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1aaa"));
    setWindowIcon(QIcon(QStringLiteral(":/assets/window_icon.png")));
    setFont(defaultWindowFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF));
    setPalette(pal);
    setAutoFillBackground(true);
    setGeometry(105 / kTwipsPerPixel, 105 / kTwipsPerPixel, 18465 / kTwipsPerPixel,
                13170 / kTwipsPerPixel);
    build();
    bindControls();
    connectClicks();
    describeForAssistiveTools(*this);
    keepHandOverDisabledControls(*this);
}

void Form1::build() {
    const auto& design = form1Design();
    const QCursor hand = handPointer();
    for (const ControlDesign& c : design) {
        QWidget* parent = c.container.isEmpty() ? this : controls_.value(c.container);
        Q_ASSERT(parent != nullptr);
        switch (c.kind) {
            case ControlKind::Timer: {
                auto* timer = new QTimer(this);
                timer->setObjectName(c.name);
                Timer1 = timer;
                continue;
            }
            case ControlKind::Panel: {
                auto* panel = new DesignPanel(parent);
                panel->setBackColour(QColor::fromRgb(c.back));
                panel->setBorder(c.border);
                applyLook(panel, c, hand);
                if (!c.image.isEmpty()) {
                    panel->setImage(QPixmap(c.image));  // takes the image's size
                }
                controls_.insert(c.name, panel);
                break;
            }
            case ControlKind::Button: {
                auto* button = new DesignButton(parent);
                button->setBackColour(QColor::fromRgb(c.back));
                button->setText(c.text);
                applyLook(button, c, hand);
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
                applyLook(label, c, hand);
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
    const auto panel = [this](int number) {
        return qobject_cast<DesignPanel*>(controls_.value(QStringLiteral("Picture%1").arg(number)));
    };
    Command1 = button(QStringLiteral("Command1"));
    Command2 = button(QStringLiteral("Command2"));
    for (int i = 0; i < 4; ++i) {
        Command3.at(i) = button(indexed("Command3", i));
    }
    for (int i = 0; i < 3; ++i) {
        Command4.at(i) = button(indexed("Command4", i));
        Label5.at(i) = label(indexed("Label5", i));
    }
    for (int i = 0; i < 5; ++i) {
        Label1.at(i) = label(indexed("Label1", i));
    }
    for (int i = 0; i <= 100; ++i) {
        Label4.at(i) = label(indexed("Label4", i));
    }
    for (int i = 0; i < 4; ++i) {
        Label7.at(i) = label(indexed("Label7", i));
    }
    for (int i = 0; i <= 10; ++i) {
        Label10.at(i) = label(indexed("Label10", i));  // stays null for 5
    }
    Label11 = {label(QStringLiteral("Label11(0)")), label(QStringLiteral("Label11(1)"))};
    Label2 = label(QStringLiteral("Label2"));
    Label3 = label(QStringLiteral("Label3"));
    Label6 = label(QStringLiteral("Label6"));
    Label8 = label(QStringLiteral("Label8"));
    Label9 = label(QStringLiteral("Label9"));
    Label12 = label(QStringLiteral("Label12"));
    Label13 = label(QStringLiteral("Label13"));
    Picture1 = panel(1);
    Picture2 = panel(2);
    Picture3 = panel(3);
    Picture4 = panel(4);
    Picture5 = panel(5);
    Picture6 = panel(6);
    Picture7 = panel(7);
    Picture8 = panel(8);
    Picture9 = panel(9);
    Picture10 = panel(10);
    Picture11 = panel(11);
}

void Form1::connectClicks() {
    // A window system never delivers a click to a hidden button; synthetic clicks may.
    connect(Command1, &QPushButton::clicked, this, &Form1::command1Clicked);
    connect(Command2, &QPushButton::clicked, this, &Form1::command2Clicked);
    for (int i = 0; i < static_cast<int>(Command3.size()); ++i) {
        connect(Command3.at(i), &QPushButton::clicked, this, [this, i] {
            if (Command3.at(i)->isVisibleTo(this)) {
                emit command3Clicked(i);
            }
        });
    }
    for (int i = 0; i < static_cast<int>(Command4.size()); ++i) {
        connect(Command4.at(i), &QPushButton::clicked, this, [this, i] {
            if (Command4.at(i)->isVisibleTo(this)) {
                emit command4Clicked(i);
            }
        });
    }
    connect(Label3, &DesignLabel::clicked, this, &Form1::label3Clicked);
}

void Form1::applyLoadGeometry(QSize screenPixels) {
    const LoadGeometry g = computeLoadGeometry(screenPixels);
    setGeometry(0, 0, g.form.width(), g.form.height());
    Command2->move(g.command2Left, Command2->y());
    Picture3->move(g.picture3Left, Picture3->y());
    Picture11->move(g.picture11Left, Picture11->y());
    Label6->resize(g.label6Width, Label6->height());
}

void Form1::ExitDrill() {
    Timer1->setInterval(0);
    platform_.processEvents();
    close();
    platform_.requestExit();
}

void Form1::ToggleHint() {
    const std::array<DesignPanel*, 5> pictures{Picture5, Picture6, Picture7, Picture8, Picture9};
    if (hintShown == 0) {
        hintShown = 1;
        Label3->setForeColour(QColor(0x00, 0x80, 0x00));
        for (DesignPanel* picture : pictures) {
            picture->setVisible(true);
        }
    } else if (hintShown == 1) {
        hintShown = 0;
        Label3->setForeColour(QColor(0xC0, 0xC0, 0xFF));
        for (DesignPanel* picture : pictures) {
            picture->setVisible(false);
        }
    }
}

}  // namespace sansu::window
