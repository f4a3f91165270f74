#pragma once
// RichText: plain text of a label written with style tags (<b>, <i>, <color=...>, <size=...>).
#include <string>
#include <string_view>
#include <vector>

namespace tf::ui {

// A stretch of a label drawn in one weight.
struct RichTextRun {
    std::string text;
    bool bold = false;

    bool operator==(const RichTextRun&) const = default;
};

// The text without its style tags; anything else in angle brackets is kept.
std::string StripRichText(std::string_view text);
// The text without its style tags, cut where <b> and </b> change the weight; empty runs are left out.
std::vector<RichTextRun> SplitRichText(std::string_view text);

} // namespace tf::ui
