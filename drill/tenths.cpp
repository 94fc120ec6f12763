// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/tenths.h"

#include <cstdlib>

namespace sansu::drill {

QString Tenths::toText() const {
    // Widened first, since the lowest 32-bit value has no positive counterpart.
    const std::int64_t magnitude = std::llabs(std::int64_t{tenths_});
    // The sign is written apart: -5 tenths divides to 0, yet must read "-0.5".
    QString text = tenths_ < 0 ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / 10);
    if (magnitude % 10 != 0) {
        text += QLatin1Char('.') + QString::number(magnitude % 10);
    }
    return text;
}

}  // namespace sansu::drill
