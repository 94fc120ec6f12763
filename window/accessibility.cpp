#include "window/accessibility.h"

#include <QColor>
#include <QEvent>

#include "window/form1.h"

namespace sansu::window {
namespace {

QString cellState(const QColor& colour) {
    if (colour == QColor(0xFF, 0x00, 0x00)) {
        return QStringLiteral("せいかい");
    }
    if (colour == QColor(0x80, 0x80, 0x80)) {
        return QStringLiteral("ざんねん");
    }
    return QStringLiteral("まだ");
}

// Grading only recolours a cell; a palette change is the moment its state changes.
class CellDescriber final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) {
            auto* cell = static_cast<DesignLabel*>(watched);
            cell->setAccessibleDescription(cellState(cell->backColour()));
        }
        return false;
    }
};

}  // namespace

void describeForAssistiveTools(Form1& form) {
    form.setAccessibleName(QStringLiteral("ぴよまめ で おぼえる！ さんすう"));
    form.Command2->setAccessibleName(QStringLiteral("おわる"));
    form.Picture1->setAccessibleName(QStringLiteral("もんだい"));
    form.Label2->setAccessibleDescription(QStringLiteral("もんだい"));
    form.Label3->setAccessibleDescription(QStringLiteral("ヒント"));
    form.Picture3->setAccessibleName(QStringLiteral("すすみぐあい"));
    form.Picture4->setAccessibleName(QStringLiteral("ヒント の え"));
    for (int i = 0; i < 3; ++i) {
        // Buttons keep their caption as their name; the description says what they are.
        form.Command3.at(i)->setAccessibleDescription(QStringLiteral("こたえ %1").arg(i + 1));
        form.Command4.at(i)->setAccessibleDescription(QStringLiteral("しき %1").arg(i + 1));
    }
    auto* describer = new CellDescriber(&form);
    for (int k = 1; k <= 100; ++k) {
        DesignLabel* cell = form.Label4.at(k);
        cell->setAccessibleName(QStringLiteral("%1 もんめ").arg(k));
        cell->setAccessibleDescription(cellState(cell->backColour()));
        cell->installEventFilter(describer);
    }
}

}  // namespace sansu::window
