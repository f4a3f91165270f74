#pragma once
// Where the cross-promotion catalogs come from and which apps the more-apps page lists before any download.
#include "content/AppIcons.h"
#include "platform/math/Color.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tf::content {

// One built-in more-apps entry; its icon is drawn from the colour.
struct BuiltInApp {
    std::string name;
    std::string id;
    Color color;
    AppPicture picture = AppPicture::Tractor;
};

// Read from "crosspromo.json" in the data folder, e.g.
//   {"moreAppsUrl": "https://...", "nativeAdsUrl": "https://...", "selfCrossPromoUrl": "https://...", "logOn": true}
// Every key is optional. Without an address a catalog is never downloaded (its handler logs the error once).
struct CrossPromoConfig {
    static constexpr const char* kFileName = "crosspromo.json";

    std::string moreAppsUrl;
    std::string nativeAdsUrl;
    std::string selfCrossPromoUrl;
    bool logOn = false;
    std::vector<BuiltInApp> builtInApps = DefaultBuiltInApps();

    // The maker's apps, this one included (the page leaves the running app out by itself).
    static std::vector<BuiltInApp> DefaultBuiltInApps();
    // A damaged file, or a value of the wrong type, logs a line and keeps that default.
    static CrossPromoConfig Load(const std::filesystem::path& file);
};

} // namespace tf::content
