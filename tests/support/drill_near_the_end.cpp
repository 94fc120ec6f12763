// The program exactly as main() starts it, but put at its last question: a click on any
// answer button then leads to the final message. For tests that meet the end of a run from
// outside the process, as a person would, without answering 99 questions in real time first.
#include "app/program.h"
#include "drill/run_controller.h"
#include "drill/run_shape.h"

int main(int argc, char* argv[]) {
    return sansu::app::runProgram(argc, argv, [](QWidget& /*form*/, auto& run) {
        run.state().questionCount = sansu::drill::kQuestionsPerRun - 1;
    });
}
