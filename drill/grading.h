// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/category_table.h"

namespace sansu::drill {

class RunController;

// Judges the clicked answer, shows the verdict for its time, advances questionCount,
// colours the question's cell, counts score, and asks the next question.
void GradeAnswer(RunController& run, Category category);

}  // namespace sansu::drill
