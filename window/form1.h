#pragma once

#include <QHash>
#include <QSize>
#include <QWidget>
#include <array>

#include "window/design_button.h"
#include "window/design_label.h"
#include "window/design_panel.h"

class QTimer;

namespace sansu::platform {
class Platform;
}

namespace sansu::window {

// The drill's one window, made from the design table. Controls keep their design names,
// as members and as object names ("Command3(0)", "Label4(57)"). The window knows nothing
// of the drill: it emits one signal per click handler and the drill connects to them.
class Form1 final : public QWidget {
    Q_OBJECT
  public:
    explicit Form1(platform::Platform& platform, QWidget* parent = nullptr);

    // The load event's geometry: the whole screen, and four controls placed by its width.
    void applyLoadGeometry(QSize screenPixels);

    // The exit button's handler.
    void ExitDrill();
    // The hint line's handler.
    void ToggleHint();

    // A control by its design name, or nullptr.
    [[nodiscard]] QWidget* control(const QString& name) const { return controls_.value(name); }

    DesignButton* Command1 = nullptr;
    DesignButton* Command2 = nullptr;
    std::array<DesignButton*, 4> Command3{};
    std::array<DesignButton*, 3> Command4{};
    std::array<DesignLabel*, 5> Label1{};
    DesignLabel* Label2 = nullptr;
    DesignLabel* Label3 = nullptr;
    std::array<DesignLabel*, 101> Label4{};
    std::array<DesignLabel*, 3> Label5{};
    DesignLabel* Label6 = nullptr;
    std::array<DesignLabel*, 4> Label7{};
    DesignLabel* Label8 = nullptr;
    DesignLabel* Label9 = nullptr;
    std::array<DesignLabel*, 11> Label10{};  // 0 to 4 and 6 to 10; there is no 5
    std::array<DesignLabel*, 2> Label11{};
    DesignLabel* Label12 = nullptr;
    DesignLabel* Label13 = nullptr;
    DesignPanel* Picture1 = nullptr;
    DesignPanel* Picture2 = nullptr;
    DesignPanel* Picture3 = nullptr;
    DesignPanel* Picture4 = nullptr;
    DesignPanel* Picture5 = nullptr;
    DesignPanel* Picture6 = nullptr;
    DesignPanel* Picture7 = nullptr;
    DesignPanel* Picture8 = nullptr;
    DesignPanel* Picture9 = nullptr;
    DesignPanel* Picture10 = nullptr;
    DesignPanel* Picture11 = nullptr;
    QTimer* Timer1 = nullptr;

    // 0 while the hint is hidden, 1 while it is shown.
    int hintShown = 0;

  signals:
    void command1Clicked();
    void command2Clicked();
    void command3Clicked(int index);
    void command4Clicked(int index);
    void label3Clicked();

  private:
    void build();
    void bindControls();
    void connectClicks();

    platform::Platform& platform_;
    QHash<QString, QWidget*> controls_;
};

}  // namespace sansu::window
