// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole run on the real window with real pauses, while a child clicks fast and
// everywhere (not on the exit button): inside the verdicts, the reveals and the reseeds.
// At the end the board is full, the final box was shown, and the process spent its time
// waiting, not spinning.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <random>

#include "support/controls.h"
#include "support/cpu_time.h"
#include "support/real_window.h"

using namespace sansu::test::controls;

using sansu::test::RealWindow;

class TestRealSoak : public QObject {
    Q_OBJECT
  private slots:
    void wholeRunUnderAStormOfRealClicks() {
        SANSU_PREPARE_REAL_DISPLAY();
        RealWindow window(QStringLiteral("ぴよまめ さんすう"));
        QVERIFY(window.showExposed());
        auto& form = window.form;
        auto& run = window.run;

        std::vector<QWidget*> targets;
        for (QWidget* w : form.findChildren<QWidget*>()) {
            if (!w->objectName().isEmpty() && w != exitButton(form)) {
                targets.push_back(w);
            }
        }
        std::mt19937 random(20261222);
        const auto pick = [&random](std::size_t n) {
            return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
        };
        long clicks = 0;
        const auto click = [&clicks](QWidget* w) {
            ++clicks;
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        };

        // The child: every few tens of milliseconds, a click, often a sensible one.
        QTimer child;
        child.setSingleShot(true);
        QObject::connect(&child, &QTimer::timeout, [&] {
            // Armed before the click: its handler may wait, and the child goes on clicking.
            child.start(10 + static_cast<int>(pick(50)));
            if (QApplication::activeModalWidget() == nullptr) {
                const bool sensible = pick(10) < 7;
                if (sensible && formulaButton(form, 0)->isVisible() &&
                    formulaButton(form, 0)->isEnabled()) {
                    click(formulaButton(form, pick(3)));
                } else if (sensible && answerButton(form, 0)->isVisible() &&
                           answerButton(form, 0)->isEnabled()) {
                    click(answerButton(form, pick(3)));
                } else {
                    click(targets.at(pick(targets.size())));
                }
            }
        });

        // The final box is read and closed like a child would, with its OK button.
        QString message;
        QString caption;
        QTimer boxWatcher;
        QObject::connect(&boxWatcher, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                caption = box->windowTitle();
                QCOMPARE(box->buttons().size(), 1);
                QCOMPARE(box->icon(), QMessageBox::NoIcon);
                click(box->buttons().front());
            }
        });
        boxWatcher.start(100);

        QElapsedTimer wall;
        wall.start();
        const double cpuBefore = sansu::test::processCpuSeconds();
        QTest::mouseClick(startButton(form), Qt::LeftButton);
        child.start(50);
        QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), 600000);
        child.stop();
        QTest::qWait(2500);  // the two seconds after the box, then the last click returns
        const double cpu = sansu::test::processCpuSeconds() - cpuBefore;
        const double seconds = static_cast<double>(wall.elapsed()) / 1000.0;

        const auto& s = run.state();
        int red = 0;
        int coloured = 0;
        for (int k = 1; k <= 100; ++k) {
            const QColor c = progressBoard(form)->cellColour(k);
            red += c == sansu::test::kRightCell ? 1 : 0;
            coloured += c != sansu::test::kUnansweredCell ? 1 : 0;
        }
        qInfo("real soak: %ld clicks, %.1f s, %.3f s of CPU (%.1f %%), score %d", clicks, seconds,
              cpu, 100.0 * cpu / seconds, s.score);
        QCOMPARE(s.questionCount, 100);
        QCOMPARE(coloured, 100);
        QCOMPARE(red, s.score);
        QCOMPARE(caption, QStringLiteral("ぴよまめ さんすう"));
        const QString expected =
            s.score <= 50 ? QStringLiteral("ぴよまめ　がんばれば　もっとおぼえられるよ！")
            : s.score <= 94 ? QStringLiteral("もうちょっとで　ぜんぶ　赤くなるね\"")
                            : QStringLiteral("がんばったね！　このちょうしで　がんばろう！！");
        QCOMPARE(message, expected);
        QVERIFY(!window.platform.exitRequested());
        // Waiting dominates a run; a spinning wait would keep a whole core busy.
        QVERIFY2(cpu < 0.25 * seconds, qPrintable(QString::number(cpu / seconds)));
    }
};

QTEST_MAIN(TestRealSoak)
#include "test_real_soak.moc"
