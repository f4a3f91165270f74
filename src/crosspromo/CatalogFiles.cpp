#include "crosspromo/CatalogFiles.h"

#include "platform/files/Files.h"

#include <string>

namespace tf {

std::filesystem::path CatalogFiles::GetSettingsFilePath() const {
    return Files::PersistentDataPath() / std::string(descriptorFile);
}

bool CatalogFiles::ConfigFileExists() const { return Files::Exists(GetSettingsFilePath()); }

std::filesystem::path CatalogFiles::GetImagePath(int index) const {
    return Files::PersistentDataPath() / (std::string(iconPrefix) + std::to_string(index) + ".png");
}

std::shared_ptr<Texture2D> CatalogFiles::GetSprite(int index) const {
    return SpriteFromTex2d(LoadPNG(GetImagePath(index)));
}

std::shared_ptr<Texture2D> CatalogFiles::LoadPNG(const std::filesystem::path& filePath) {
    if (!Files::Exists(filePath)) return nullptr;
    const auto bytes = Files::ReadAllBytes(filePath);
    if (!bytes) return nullptr;
    auto image = std::make_shared<Texture2D>(2, 2);
    if (!image->LoadImage(*bytes)) return nullptr;
    return image;
}

std::shared_ptr<Texture2D> CatalogFiles::SpriteFromTex2d(const std::shared_ptr<Texture2D>& image) {
    return image ? std::make_shared<Texture2D>(*image) : nullptr;
}

} // namespace tf
