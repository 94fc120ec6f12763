// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace sansu::window {

// The one factor by which the whole design is drawn larger or smaller than designed, so a
// small screen shows all of it and a large one can be filled. Places scale by their edges,
// so controls that share an edge as designed still share it.
class DesignScale {
  public:
    constexpr DesignScale() = default;
    explicit constexpr DesignScale(double factor) : factor_(factor) {}

    [[nodiscard]] constexpr double factor() const { return factor_; }
    [[nodiscard]] constexpr bool isIdentity() const { return factor_ == 1.0; }

    [[nodiscard]] int at(double designPixels) const {
        return static_cast<int>(std::lround(designPixels * factor_));
    }
    // Whole pixels no more than the scaled size: a font rounded up would outgrow the box it
    // was designed to fit.
    [[nodiscard]] int notAbove(double designPixels) const {
        return static_cast<int>(std::floor(designPixels * factor_ + 1e-9));
    }
    [[nodiscard]] QPoint point(QPoint design) const { return {at(design.x()), at(design.y())}; }
    [[nodiscard]] QRect rect(QRect design) const {
        const int left = at(design.x());
        const int top = at(design.y());
        return {left, top, at(design.x() + design.width()) - left,
                at(design.y() + design.height()) - top};
    }
    // Device pixels per pixel of pixel art: whole pixels, at least one, so it stays sharp.
    [[nodiscard]] int wholePixels(double devicePixelRatio) const {
        return std::max(1, static_cast<int>(std::lround(factor_ * devicePixelRatio)));
    }

  private:
    double factor_ = 1.0;
};

}  // namespace sansu::window
