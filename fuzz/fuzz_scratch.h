#pragma once
// A scratch folder for one fuzzing process (in memory where the machine has /dev/shm), emptied between
// inputs and removed when the process ends, so file-reading code can be fed arbitrary files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace tf::fuzz {

class Scratch {
public:
    // The folder, made at first use.
    static const std::filesystem::path& Folder() {
        static const std::filesystem::path folder = [] {
            std::error_code ec;
            std::filesystem::path base = "/dev/shm";
            if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
            auto path = base / ("tf-fuzz-" + std::to_string(::getpid()));
            std::filesystem::remove_all(path, ec);
            std::filesystem::create_directories(path);
            std::atexit([] {
                std::error_code ignored;
                std::filesystem::remove_all(Folder(), ignored);
            });
            return path;
        }();
        return folder;
    }
    // Writes the bytes as the file `name` in the folder and returns its path.
    static std::filesystem::path Write(const std::string& name, const std::uint8_t* data, std::size_t size) {
        const auto path = Folder() / name;
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return path;
    }
    // Removes everything in the folder.
    static void Clear() {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
            std::filesystem::remove_all(entry.path(), ec);
    }
};

} // namespace tf::fuzz
