// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// Another program's window that covers the screen and takes the focus, as a person's other
// program would; says "shown" on standard output once it is on the screen.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget cover;
    cover.setWindowTitle(QStringLiteral("cover"));
    cover.setPalette(QPalette(Qt::black));
    cover.setAutoFillBackground(true);
    cover.showFullScreen();
    if (!QTest::qWaitForWindowExposed(&cover)) {
        return 1;
    }
    std::puts("shown");
    std::fflush(stdout);
    return QApplication::exec();
}
