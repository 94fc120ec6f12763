// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

namespace sansu::drill {

// A decimal number held as a whole count of tenths, so 0.1 is exact and its text is
// always "0.1", never a binary approximation.
class Tenths {
  public:
    constexpr Tenths() = default;
    static constexpr Tenths fromTenths(std::int32_t tenths) { return Tenths(tenths); }

    [[nodiscard]] constexpr std::int32_t tenths() const { return tenths_; }
    // Plain decimal digits with a point only when needed: "0.1", "0.9", "1", "-1.5".
    [[nodiscard]] QString toText() const;

    friend constexpr bool operator==(Tenths, Tenths) = default;

  private:
    constexpr explicit Tenths(std::int32_t tenths) : tenths_(tenths) {}
    std::int32_t tenths_ = 0;
};

}  // namespace sansu::drill
