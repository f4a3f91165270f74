// Fuzzes the cross-promotion catalog descriptor parser with arbitrary downloaded text, and the store-page
// addresses built from every app id it accepts. Every accepted text is within the size and nesting caps.
#include "crosspromo/CatalogHandler.h"
#include "platform/engine/Log.h"
#include "platform/net/Url.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Reaches the handlers' shared parser.
struct Parser : tf::CatalogHandler {
    using tf::CatalogHandler::Parse;
};

constexpr tf::CatalogFiles kFiles{"fuzz.json", "fuzz_icon_", "Fuzz: "};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tf::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tf::Log::Clear();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto desc = Parser::Parse(text, kFiles);
    if (!desc) return 0;
    if (size > tf::CatalogHandler::kMaxDescriptorBytes) __builtin_trap();
    // The deepest bracket outside strings: nothing accepted is past the cap.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        if (c == ']' || c == '}') --depth;
    }
    if (deepest > tf::CatalogHandler::kMaxDescriptorDepth) __builtin_trap();
    if (desc->AppsCount != static_cast<int>(desc->Items.size()) || desc->AppsCount > tf::CatalogHandler::kMaxApps)
        __builtin_trap();
    for (const tf::AppItem& item : desc->Items) {
        const std::string encoded = tf::PercentEncode(item.Id);
        // An encoded id is plain: nothing in it can end the query or start another part of the address.
        if (encoded.find_first_of("&#?/ \r\n") != std::string::npos) __builtin_trap();
    }
    return 0;
}
