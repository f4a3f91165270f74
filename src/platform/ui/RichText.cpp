/*
 * Scans a label once, dropping the style tags it recognises and cutting a new run at bold tags.
 * StripRichText joins those runs again, so both functions agree on what counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <array>

namespace tf::ui {
namespace {
bool IsStyleTag(std::string_view tag) {
    // Dropping one slash lets closing tags match as well. The name must be the whole tag or be
    // followed by '=', so "size=20" is a tag while "sizes" stays as text.
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    constexpr std::array<std::string_view, 4> kNames = {"b", "i", "color", "size"};
    for (std::string_view name : kNames)
        if (tag == name || (tag.size() > name.size() && tag.substr(0, name.size()) == name && tag[name.size()] == '='))
            return true;
    return false;
}
} // namespace

std::vector<RichTextRun> SplitRichText(std::string_view text) {
    std::vector<RichTextRun> runs;
    RichTextRun current;
    int boldDepth = 0;
    // Saves the text so far under its old weight, then takes the new one from boldDepth, so the
    // depth must be updated first.
    auto cut = [&] {
        if (!current.text.empty()) runs.push_back(current);
        current.text.clear();
        current.bold = boldDepth > 0;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            const std::string_view tag =
                close == std::string_view::npos ? std::string_view{} : text.substr(i + 1, close - i - 1);
            if (close != std::string_view::npos && IsStyleTag(tag)) {
                if (tag == "b" || tag == "/b") {
                    // Counting keeps nested bold text bold until its last closing tag; a stray
                    // closing tag stops at 0.
                    boldDepth = tag == "b" ? boldDepth + 1 : std::max(0, boldDepth - 1);
                    cut();
                }
                i = close;
                continue;
            }
        }
        current.text += text[i];
    }
    cut();
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const RichTextRun& run : SplitRichText(text)) out += run.text;
    return out;
}

} // namespace tf::ui
