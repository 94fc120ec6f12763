#include <QApplication>

#include "app/drill_setup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return sansu::app::runDrill();
}
