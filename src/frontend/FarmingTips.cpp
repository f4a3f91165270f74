/*
 * Holds a fixed table of hint texts and hands out either the whole table or one entry. The span
 * points into static storage, so callers may keep it.
 */
#include "frontend/FarmingTips.h"

#include <array>

namespace tf {
namespace {

constexpr std::array<std::string_view, 10> kTips{
    "Follow the yellow arrows: they lead to your next job.",
    "Stop on a machine's pad and wait a moment to hitch it.",
    "Plane the scrub first: level ground plows and sows evenly.",
    "Drive every strip of the field: a patch you miss stays undone.",
    "Water the sown rows until the soil turns dark.",
    "At the loading bay, wait at the red signal while the trolley fills.",
    "Take the turns gently with a loaded trolley, or the load slides off.",
    "Keep an eye on the fuel and pull in at the pump in time.",
    "Finish before the clock runs out to earn your coins.",
    "Spend your coins in the garage on a new coat of paint.",
};

} // namespace

std::span<const std::string_view> FarmingTips() { return kTips; }

std::string_view FarmingTip(int roll) {
    const int count = static_cast<int>(kTips.size());
    // The second remainder handles negative rolls: -3 % 10 is -3, adding 10 gives 7, so tip 7
    // comes back. Count stays a signed int, since an unsigned one would break this.
    return kTips[static_cast<size_t>(((roll % count) + count) % count)];
}

} // namespace tf
