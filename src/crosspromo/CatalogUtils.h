#pragma once
// The static utility class of one catalog: its cache paths and picture loading, bound to its file names.
#include "crosspromo/CatalogFiles.h"

namespace tf::Vantor512 {

template <const CatalogFiles& Names>
class CatalogUtils {
public:
    static std::filesystem::path GetSettingsFilePath() { return Names.GetSettingsFilePath(); }
    static bool ConfigFileExists() { return Names.ConfigFileExists(); }
    static std::filesystem::path GetImagePath(int index) { return Names.GetImagePath(index); }
    static std::shared_ptr<Texture2D> LoadPNG(const std::filesystem::path& filePath) {
        return CatalogFiles::LoadPNG(filePath);
    }
    static std::shared_ptr<Texture2D> SpriteFromTex2d(const std::shared_ptr<Texture2D>& image) {
        return CatalogFiles::SpriteFromTex2d(image);
    }
    static std::shared_ptr<Texture2D> GetSprite(int index) { return Names.GetSprite(index); }
};

} // namespace tf::Vantor512
