#include "platform/ui/RichText.h"

#include <array>

namespace tf::ui {
namespace {
bool IsStyleTag(std::string_view tag) {
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    constexpr std::array<std::string_view, 4> kNames = {"b", "i", "color", "size"};
    for (std::string_view name : kNames)
        if (tag == name || (tag.size() > name.size() && tag.substr(0, name.size()) == name && tag[name.size()] == '='))
            return true;
    return false;
}
} // namespace

std::string StripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && IsStyleTag(text.substr(i + 1, close - i - 1))) {
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace tf::ui
