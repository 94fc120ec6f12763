// The program exactly as main() starts it, but with its question count set from its first
// argument: `drill_starting_at 50` asks the first centimetre question at the start button,
// `drill_starting_at 99` the last question. For tests that meet a question from outside the
// process without answering all before it in real time.
#include <cstdlib>

#include "app/program.h"
#include "drill/run_controller.h"

int main(int argc, char* argv[]) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 0;
    return sansu::app::runProgram(
        argc, argv, [count](QWidget& /*form*/, auto& run) { run.state().questionCount = count; });
}
