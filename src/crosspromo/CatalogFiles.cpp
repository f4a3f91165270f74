/*
 * Maps entry positions to cache files and turns those files into pictures. GetSprite runs the
 * whole path: build the name, read the bytes under a size cap, decode them, then copy the image. A
 * null result passes through the later steps, so a failure anywhere simply gives no picture.
 */
#include "crosspromo/CatalogFiles.h"

#include "platform/files/Files.h"

#include <string>
#include <system_error>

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

std::size_t CatalogFiles::CachedIconBytes(int count, int except) const {
    std::size_t total = 0;
    for (int i = 0; i < count; ++i) {
        std::error_code ec;
        // The excepted entry counts as 0 without a look at the disk. For a missing file file_size
        // sets ec and returns the largest value of its type, which must not reach the total.
        const auto size = i == except ? 0 : std::filesystem::file_size(GetImagePath(i), ec);
        if (!ec) total += static_cast<std::size_t>(size);
    }
    return total;
}

std::shared_ptr<Texture2D> CatalogFiles::LoadPNG(const std::filesystem::path& filePath) {
    if (!Files::Exists(filePath)) return nullptr;
    const auto bytes = Files::ReadAllBytes(filePath, kMaxIconFileBytes);
    return bytes ? DecodeIcon(*bytes) : nullptr;
}

std::shared_ptr<Texture2D> CatalogFiles::DecodeIcon(const std::vector<std::uint8_t>& bytes) {
    auto image = std::make_shared<Texture2D>(2, 2);
    if (!image->LoadImage(bytes, kMaxIconSide)) return nullptr;
    return image;
}

std::shared_ptr<Texture2D> CatalogFiles::SpriteFromTex2d(const std::shared_ptr<Texture2D>& image) {
    return image ? std::make_shared<Texture2D>(*image) : nullptr;
}

} // namespace tf
