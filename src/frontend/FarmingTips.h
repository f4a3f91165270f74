#pragma once
// Farming tips: the short hints the loading screen shows, one per load.
#include <span>
#include <string_view>

namespace tf {

// Every tip, in a fixed order.
std::span<const std::string_view> FarmingTips();
// The tip for a roll of the dice: any whole number picks one, wrapping round the table.
std::string_view FarmingTip(int roll);

} // namespace tf
