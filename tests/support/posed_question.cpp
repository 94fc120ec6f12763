// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/posed_question.h"

#include <QStringList>
#include "support/controls.h"

using namespace sansu::test::controls;

namespace sansu::test {

// Starts a question through Command1, then overwrites its answer fields, captions and strip with
// known ones. The count is set before the click so that the start sees it, the rest after it so
// that the posed values are the ones that stay.
void poseQuestion(DrillFixture& f, int count, bool comparesOperandA, int formulaMissed) {
    f.state().questionCount = count;
    f.click(QStringLiteral("Command1"));
    drill::FormState& s = f.state();
    const std::int32_t decoy = PosedQuestion::kAnswer - 1;
    // With comparesOperandA, operandA is 8 and expectedAnswer 7; without it, the two swap.
    s.operandA = comparesOperandA ? PosedQuestion::kAnswer : decoy;
    s.expectedAnswer = comparesOperandA ? decoy : PosedQuestion::kAnswer;
    s.formulaMissed = formulaMissed;
    const QStringList captions{QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")};
    for (int i = 0; i < 3; ++i) {
        answerButton(*f.form, i)->setText(captions.at(i));
        answerButton(*f.form, i)->setVisible(true);
    }
    questionStrip(*f.form)->setCaption(QStringLiteral("question"));
}

}  // namespace sansu::test
