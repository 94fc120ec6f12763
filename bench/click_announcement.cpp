// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "click_announcement.h"

#include <QWidget>
#include <cstdio>

namespace sansu::bench {
namespace {

// Prints where the next click goes, or that there is none, as one line on standard output. Qt's
// logical geometry is scaled by the widget's device pixel ratio, position and size rounded
// separately: at 1.5, x 101 becomes 152.
QRect screenPixels(const QWidget& widget) {
    const double ratio = widget.devicePixelRatioF();
    const QRect logical(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    return {qRound(logical.x() * ratio), qRound(logical.y() * ratio),
            qRound(logical.width() * ratio), qRound(logical.height() * ratio)};
}

}  // namespace

void announceClick(const QWidget& button, bool timed, const QWidget& shownIn) {
    const QRect b = screenPixels(button);
    const QRect s = screenPixels(shownIn);
    std::printf("click %s %d %d %d %d in %d %d %d %d\n", timed ? "timed" : "untimed", b.x(), b.y(),
                b.width(), b.height(), s.x(), s.y(), s.width(), s.height());
    // Output to a pipe is block-buffered, so without the flush the line could stay here while its
    // reader waits.
    std::fflush(stdout);
}

void announceNoClick() {
    std::printf("click none\n");
    std::fflush(stdout);
}

}  // namespace sansu::bench
