#pragma once
// Where one catalog keeps its cache in the persistent data folder, and how its icons become pictures.
#include "platform/render/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace tf {

// The names that set one catalog's cache and log lines apart from the others'. Icon files are named by
// position only, so nothing from a downloaded descriptor ever reaches a file path.
struct CatalogFiles {
    // Icons are small pictures: a larger side is refused from the header, before anything is decoded.
    static constexpr int kMaxIconSide = 512;
    // A file of a 512 x 512 icon is far below this, whatever its compression.
    static constexpr std::size_t kMaxIconFileBytes = 2u << 20;
    // All of one catalog's icon files on disk together.
    static constexpr std::size_t kMaxCacheBytes = 16u << 20;

    std::string_view descriptorFile; // descriptor file name
    std::string_view iconPrefix;     // icon of entry i: iconPrefix + i + ".png"
    std::string_view logPrefix;      // starts every log line of the catalog's handler

    std::filesystem::path GetSettingsFilePath() const;
    bool ConfigFileExists() const;
    std::filesystem::path GetImagePath(int index) const;
    // The icon of entry index as a picture; none when it is missing or does not decode.
    std::shared_ptr<Texture2D> GetSprite(int index) const;

    // The bytes of every cached icon but the one of entry `except`, up to entry `count`.
    std::size_t CachedIconBytes(int count, int except) const;

    // The decoded image of a file; none when the file is missing, past kMaxIconFileBytes, or is not a PNG or
    // JPEG picture of at most kMaxIconSide a side.
    static std::shared_ptr<Texture2D> LoadPNG(const std::filesystem::path& filePath);
    // The same from bytes already read: safe to call off the main thread (it touches no file and logs nothing).
    static std::shared_ptr<Texture2D> DecodeIcon(const std::vector<std::uint8_t>& bytes);
    // A picture made from a copy of the image; none for none.
    static std::shared_ptr<Texture2D> SpriteFromTex2d(const std::shared_ptr<Texture2D>& image);
};

} // namespace tf
