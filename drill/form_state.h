// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

#include "drill/tenths.h"

namespace sansu::drill {

// The state of a run; `hintShown` lives with the window, which owns the hint toggle.
struct FormState {
    std::int32_t questionCount = 0;
    std::int32_t score = 0;  // program-wide in the design; one run per program start
    std::int32_t seed = 0;
    std::int32_t operandA = 0;
    std::int32_t operandB = 0;
    std::int32_t direction = 0;
    std::int32_t expectedAnswer = 0;
    std::int32_t correctFormula = 0;
    std::int32_t formulaMissed = 0;
    QString explanationText;
    QString bondWhole;
    QString bondPart;
    QString bondRest;
    std::int16_t clickedAnswer = 0;
    Tenths shownCentimetres;
};

}  // namespace sansu::drill
