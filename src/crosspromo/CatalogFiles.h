#pragma once
// Where one catalog keeps its cache in the persistent data folder, and how its icons become pictures.
#include "platform/files/Texture2D.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace tf {

// The names that set one catalog's cache and log lines apart from the others'. Icon files are named by
// position only, so nothing from a downloaded descriptor ever reaches a file path.
struct CatalogFiles {
    std::string_view descriptorFile; // descriptor file name
    std::string_view iconPrefix;     // icon of entry i: iconPrefix + i + ".png"
    std::string_view logPrefix;      // starts every log line of the catalog's handler

    std::filesystem::path GetSettingsFilePath() const;
    bool ConfigFileExists() const;
    std::filesystem::path GetImagePath(int index) const;
    // The icon of entry index as a picture; none when it is missing or does not decode.
    std::shared_ptr<Texture2D> GetSprite(int index) const;

    // The decoded image of a file; none when the file is missing or is not a PNG or JPEG picture.
    static std::shared_ptr<Texture2D> LoadPNG(const std::filesystem::path& filePath);
    // A picture made from a copy of the image; none for none.
    static std::shared_ptr<Texture2D> SpriteFromTex2d(const std::shared_ptr<Texture2D>& image);
};

} // namespace tf
