#pragma once
// AppLinks: the addresses the menu opens and the app's package identifier, configurable per install.
#include <filesystem>
#include <string>

namespace tf::content {

// Read from "links.json" in the data folder, e.g.
//   {"privacyPolicy": "https://...", "developerPage": "market://dev?id=...", "appIdentifier": "com.example.game"}
// Every key is optional; a missing file gives the defaults below.
struct AppLinks {
    static constexpr const char* kFileName = "links.json";

    std::string privacyPolicy = "https://tractorfarm.example/privacy-policy";
    std::string developerPage = "market://dev?id=TractorFarmGames";
    std::string appIdentifier; // empty keeps the platform's own identifier

    // A damaged file, or a value that is not a usable address or package name, logs a line and keeps that default.
    static AppLinks Load(const std::filesystem::path& file);
};

} // namespace tf::content
