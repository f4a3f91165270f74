#pragma once
// A cross-promotion catalog as parsed from its JSON descriptor: a version and the promoted apps in order.
#include <string>
#include <vector>

namespace tf {

// One promoted app.
struct AppItem {
    std::string AppTitle;
    std::string IconUrl;
    std::string Id; // store package identifier
};

// The parsed descriptor.
struct CatalogDescriptor {
    int Version = 0;
    int AppsCount = 0;
    std::vector<AppItem> Items;
};

} // namespace tf
