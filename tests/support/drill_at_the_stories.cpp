// The program exactly as main() starts it, but put at its first eaten-candy story: the start
// button then asks a story question with its formula step. For tests that meet the formula
// step from outside the process without answering forty questions in real time first.
#include "app/program.h"
#include "drill/category_table.h"
#include "drill/run_controller.h"

int main(int argc, char* argv[]) {
    return sansu::app::runProgram(argc, argv, [](QWidget& /*form*/, auto& run) {
        run.state().questionCount =
            sansu::drill::categoryEntry(sansu::drill::Category::AppliedSubtraction).firstCount();
    });
}
