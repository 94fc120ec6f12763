// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/random_generator.h"

namespace sansu::platform {
namespace {

// Each draw replaces a 64-bit state with its mixed value and scales the top bits to a float, while
// a reseed mixes the seed into that same state.
std::uint64_t splitMix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27U)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31U);
}

}  // namespace

RandomGenerator::RandomGenerator(std::uint64_t initialState) : state_(initialState) {}

void RandomGenerator::reseed(std::int32_t seed) {
    // Going through 32 unsigned bits avoids sign extension: a seed of -1 becomes 4294967295 before
    // the multiplication.
    state_ = splitMix(state_ ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) *
                                0xD1B54A32D192ED03ULL));
}

float RandomGenerator::next() {
    state_ = splitMix(state_);
    constexpr float kTwoToMinus24 = 1.0F / 16777216.0F;
    return static_cast<float>(state_ >> 40U) * kTwoToMinus24;
}

}  // namespace sansu::platform
