#pragma once
// Random: the game's one source of chance (which terrain and sky a level gets), seedable for tests.
#include <cstdint>

namespace tf {

class Random {
public:
    // Uniform whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Restarts the sequence from a seed; without a call it starts from the machine's entropy.
    static void InitState(std::uint32_t seed);
};

} // namespace tf
