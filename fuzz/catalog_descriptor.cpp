// Fuzzes the cross-promotion catalog descriptor parser with arbitrary downloaded text, and the store-page
// addresses built from every app id it accepts.
#include "crosspromo/CatalogHandler.h"
#include "platform/engine/Log.h"
#include "platform/net/Url.h"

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
    if (desc->AppsCount != static_cast<int>(desc->Items.size()) || desc->AppsCount > tf::CatalogHandler::kMaxApps)
        __builtin_trap();
    for (const tf::AppItem& item : desc->Items) {
        const std::string encoded = tf::PercentEncode(item.Id);
        // An encoded id is plain: nothing in it can end the query or start another part of the address.
        if (encoded.find_first_of("&#?/ \r\n") != std::string::npos) __builtin_trap();
    }
    return 0;
}
