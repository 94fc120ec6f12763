#include "app/program.h"

int main(int argc, char* argv[]) {
    return sansu::app::runProgram(argc, argv);
}
