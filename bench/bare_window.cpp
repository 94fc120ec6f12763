// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's floor for the drill's window: a bare Qt Widgets window covering the
// screen, frameless as the drill's is, with one label in Japanese. The label asks for the
// installed face the drill's design faces are drawn in, so the floor loads a Japanese font
// as the drill must, but pays nothing for the design's names. Its text is the question
// strip's size, grown with the screen's height as --fit grows the drill.
//   --button               a button whose click writes a verdict into the label, announced
//                          to the benchmark as the drill's next click is: the click floor
//   --exit-at-first-frame  ends at the first frame, for counting instructions
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "app/frame_probe.h"
#include "click_announcement.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int textPixels =
        std::max(1, static_cast<int>(std::lround(21.0 * screen.height() / 1080.0)));

    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window.setGeometry(screen);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(textPixels);
    font.setBold(true);
    QLabel label(QStringLiteral("ぴよまめ さんすう"), &window);
    label.setFont(font);
    label.setAlignment(Qt::AlignCenter);
    label.setGeometry(0, screen.height() / 2 - 2 * textPixels, screen.width(), 2 * textPixels);

    std::optional<QPushButton> button;
    int clicks = 0;
    if (arguments.contains(QStringLiteral("--button"))) {
        button.emplace(QStringLiteral("こたえ"), &window);
        button->setFont(font);
        button->setGeometry(screen.width() / 2 - 4 * textPixels, screen.height() / 2 + textPixels,
                            8 * textPixels, 3 * textPixels);
        // Two verdicts in turns, so every click changes what the label shows.
        QObject::connect(&*button, &QPushButton::clicked, &label, [&] {
            label.setText(++clicks % 2 == 1 ? QStringLiteral("せいかい！")
                                            : QStringLiteral("あれれ！ちがうよ"));
        });
        const auto announce = [&] { sansu::bench::announceClick(*button, true, label); };
        QObject::connect(&*button, &QPushButton::clicked, &label, announce);
        sansu::app::whenFirstFrameShown(window, announce);
    }
    if (arguments.contains(QStringLiteral("--exit-at-first-frame"))) {
        sansu::app::exitAtFirstFrame(window);
    }
    window.show();
    return QApplication::exec();
}
