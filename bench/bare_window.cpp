// The toolkit's floor: a bare Qt widgets window with one label, started and probed the
// same way as the drill. With --full-screen the label is a frameless window covering the
// screen, as the drill's window is: the floor for a window of that size.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <cstring>

#include "app/frame_probe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Hello"));
    if (argc > 1 && std::strcmp(argv[1], "--full-screen") == 0) {
        window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    }
    sansu::app::exitAtFirstFrame(window);
    window.show();
    return QApplication::exec();
}
