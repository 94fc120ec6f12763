// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace sansu::platform {

// Small seedable generator. Reseeding folds the seed into the running state instead of
// replacing it: with only 60 possible seeds, replacing would repeat whole questions.
class RandomGenerator {
  public:
    explicit RandomGenerator(std::uint64_t initialState = 0x853C49E6748FEA9BULL);

    void reseed(std::int32_t seed);
    // Uniform in [0, 1), from the top 24 bits so every value is exact in a float.
    float next();

  private:
    std::uint64_t state_;
};

}  // namespace sansu::platform
