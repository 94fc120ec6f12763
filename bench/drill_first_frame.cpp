// The drill exactly as the program starts it, ending at its first frame on screen, for
// the start-up figures.
#include "app/frame_probe.h"
#include "app/program.h"

int main(int argc, char* argv[]) {
    return sansu::app::runProgram(
        argc, argv, [](QWidget& window, auto& /*run*/) { sansu::app::exitAtFirstFrame(window); });
}
