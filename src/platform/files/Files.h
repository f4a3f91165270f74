#pragma once
// Files of the game: the persistent data folder and whole-file reads, safe writes, existence and deletion.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// Whole-file operations. Failures are logged and reported through the result, never thrown.
class Files {
public:
    // The current engine's data folder (created if missing); an engine without one gets a fresh
    // temporary folder that is removed with the engine.
    static std::filesystem::path PersistentDataPath();

    // What a read takes at most unless told otherwise: every configuration file of the game is far smaller.
    static constexpr std::size_t kMaxReadBytes = 512 * 1024;

    static bool Exists(const std::filesystem::path& file);
    // Why files cannot be kept in `folder` (created if missing): it cannot be made, or a file in it cannot be
    // written. None when it can be used. A probe file is written and removed again.
    static std::optional<std::string> UnusableFolder(const std::filesystem::path& folder);
    // Contents of the file; none when it is missing, unreadable, not a regular file (a folder, a device, a pipe)
    // or longer than `maxBytes`. Every failure but a missing file logs one error line.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& file,
                                                  std::size_t maxBytes = kMaxReadBytes);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& file,
                                                                 std::size_t maxBytes = kMaxReadBytes);
    // Replaces the file as a whole: written beside it, flushed, then renamed over it, so a reader never
    // sees half a file and a failed write leaves the old one.
    static bool WriteAllText(const std::filesystem::path& file, std::string_view text);
    static bool WriteAllBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
    // Removes the file; true when it is gone afterwards.
    static bool Delete(const std::filesystem::path& file);
};

} // namespace tf
