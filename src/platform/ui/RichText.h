#pragma once
// RichText: plain text of a label written with style tags (<b>, <i>, <color=...>, <size=...>).
#include <string>
#include <string_view>

namespace tf::ui {

// The text without its style tags; anything else in angle brackets is kept.
std::string StripRichText(std::string_view text);

} // namespace tf::ui
