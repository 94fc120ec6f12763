// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The box that praises the child at the end, as the real platform shows it over the real
// window on a real display: each praise in letters a young child reads easily, and no
// icon anywhere in the box. Screenshots of the box are saved for a look.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "support/real_window.h"

using sansu::test::RealWindow;

namespace {

const QString kTitle = QStringLiteral("ぴよまめ さんすう");

// What the open box was, and what the screen showed of it.
struct SeenBox {
    bool found = false;
    QString title;
    QString text;
    int buttons = 0;
    bool okOnly = false;
    bool modal = false;
    bool iconLabelShown = false;
    bool okIconSet = false;
    QImage shot;       // the box, from the screen
    QRect textArea;    // in the shot
    QRect buttonArea;  // in the shot
};

// The tallest band of rows with dark ink inside `area`: one line's letters.
int inkHeight(const QImage& shot, const QRect& area) {
    int tallest = 0;
    int run = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        for (int x = area.left(); x <= area.right() && !ink; ++x) {
            ink = shot.pixelColor(x, y).lightness() < 96;
        }
        run = ink ? run + 1 : 0;
        tallest = std::max(tallest, run);
    }
    return tallest;
}

// A pixel that is no grey: an icon's, as the box's text, faces and frames are grey. Fusion's
// OK icon is a dull green, some 30 levels off grey.
bool coloured(const QColor& c) {
    const int high = std::max({c.red(), c.green(), c.blue()});
    const int low = std::min({c.red(), c.green(), c.blue()});
    return high - low > 20;
}

int colouredPixels(const QImage& shot, const QRect& area, const QRect& except = {}) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            n += !except.contains(x, y) && coloured(shot.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return n;
}

}  // namespace

class TestRealMessage : public QObject {
    Q_OBJECT

    // Shows `text` as the drill does, and looks at the box while it is open.
    SeenBox showAndLook(const QString& text) {
        SeenBox seen;
        QTimer::singleShot(0, [&seen] {
            QMessageBox* box = nullptr;
            (void)QTest::qWaitFor(
                [&box] {
                    box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    return box != nullptr;
                },
                3000);
            if (box == nullptr) {
                return;  // no box opened, so nothing waits for one to close
            }
            seen.found = QTest::qWaitForWindowExposed(box);
            QTest::qWait(200);  // let the window system show the box's first paint
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.buttons = static_cast<int>(box->buttons().size());
            seen.okOnly = seen.buttons == 1 && box->standardButtons() == QMessageBox::Ok;
            seen.modal = box->isModal() && QApplication::activeModalWidget() == box;
            const auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
            seen.iconLabelShown = icon != nullptr && icon->isVisible();
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            seen.okIconSet = ok == nullptr || !ok->icon().isNull();
            seen.shot = sansu::test::grabScreen(sansu::test::onScreen(box))
                            .convertToFormat(QImage::Format_RGB32);
            const QPoint origin = box->mapToGlobal(QPoint(0, 0));
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (label != nullptr) {
                seen.textArea = sansu::test::onScreen(label).translated(-origin);
            }
            if (ok != nullptr) {
                seen.buttonArea = sansu::test::onScreen(ok).translated(-origin);
                ok->click();
            } else {
                box->done(0);
            }
        });
        window_->platform.showMessage(&window_->form, text);
        return seen;
    }

  private slots:
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        window_ = std::make_unique<RealWindow>(kTitle);
        QVERIFY(window_->showExposed());
    }

    void praiseIsLargeAndPlain_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("score up to 50")
            << QStringLiteral("ぴよまめ　がんばれば　もっとおぼえられるよ！");
        QTest::newRow("score 51 to 94")
            << QStringLiteral("もうちょっとで　ぜんぶ　赤くなるね") + QChar(u'"');
        QTest::newRow("score 95 and more")
            << QStringLiteral("がんばったね！　このちょうしで　がんばろう！！");
    }
    void praiseIsLargeAndPlain() {
        QFETCH(QString, text);
        const SeenBox seen = showAndLook(text);
        QVERIFY(seen.found);
        sansu::test::saveScreenshot(
            seen.shot,
            QStringLiteral("message-") + QString::fromLatin1(QTest::currentDataTag())
                                             .replace(QLatin1Char(' '), QLatin1Char('-')));
        QCOMPARE(seen.title, kTitle);
        QCOMPARE(seen.text, text);
        QVERIFY(seen.okOnly);
        QVERIFY(seen.modal);

        // The letters as tall as the question strip's (21 pixels), not the window's 11.
        QVERIFY(!seen.textArea.isEmpty());
        const int height = inkHeight(seen.shot, seen.textArea);
        QVERIFY2(height >= 18, qPrintable(QString::number(height)));

        // No icon beside the text nor on the button: nothing in the box has colour. The
        // button's outer ring is left out, where a style may draw a focus frame.
        QVERIFY(!seen.buttonArea.isEmpty());
        const QRect ring = seen.buttonArea.adjusted(-2, -2, 2, 2);
        const QRect face = seen.buttonArea.adjusted(3, 3, -3, -3);
        QCOMPARE(colouredPixels(seen.shot, face), 0);
        QCOMPARE(colouredPixels(seen.shot, seen.shot.rect(), ring), 0);
        QVERIFY(!seen.iconLabelShown);
        QVERIFY(!seen.okIconSet);
    }

  private:
    std::unique_ptr<RealWindow> window_;
};

QTEST_MAIN(TestRealMessage)
#include "test_real_message.moc"
