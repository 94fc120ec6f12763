// The drill exactly as the program starts it, ending at its first frame on screen, for
// the start-up figures.
#include <QApplication>

#include "app/drill_setup.h"
#include "app/frame_probe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return sansu::app::runDrill([](QWidget& window) { sansu::app::exitAtFirstFrame(window); });
}
