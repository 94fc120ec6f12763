#include "support/posed_question.h"

#include <QStringList>

namespace sansu::test {

void poseQuestion(DrillFixture& f, int count, bool comparesOperandA, int formulaMissed) {
    f.state().questionCount = count;
    f.click(QStringLiteral("Command1"));
    drill::FormState& s = f.state();
    const std::int32_t decoy = PosedQuestion::kAnswer - 1;
    s.operandA = comparesOperandA ? PosedQuestion::kAnswer : decoy;
    s.expectedAnswer = comparesOperandA ? decoy : PosedQuestion::kAnswer;
    s.formulaMissed = formulaMissed;
    const QStringList captions{QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")};
    for (int i = 0; i < 3; ++i) {
        f.form->Command3.at(i)->setText(captions.at(i));
        f.form->Command3.at(i)->setVisible(true);
    }
    f.form->Label2->setCaption(QStringLiteral("question"));
}

}  // namespace sansu::test
