#include "platform/files/Files.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/files/TempDataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace tf {
namespace {
template <class Container>
std::optional<Container> ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    Container out{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        Log::Error("Could not read " + file.string());
        return std::nullopt;
    }
    return out;
}

bool WriteFully(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool WriteReplacing(const fs::path& file, const char* data, size_t size) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::string temp = file.string() + ".tmp-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        Log::Error("Could not write " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    const bool ok = WriteFully(fd, data, size) && ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    if (!ok || ::rename(temp.c_str(), file.c_str()) != 0) {
        Log::Error("Could not write " + file.string() + ": " + std::strerror(ok ? errno : err));
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}
} // namespace

fs::path Files::PersistentDataPath() {
    Engine& engine = Engine::Get();
    if (engine.dataDir().empty()) return TempDataFolder::Of(engine).path();
    std::error_code ec;
    fs::create_directories(engine.dataDir(), ec);
    return engine.dataDir();
}

bool Files::Exists(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

std::optional<std::string> Files::ReadAllText(const fs::path& file) { return ReadWhole<std::string>(file); }

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const fs::path& file) {
    return ReadWhole<std::vector<std::uint8_t>>(file);
}

bool Files::WriteAllText(const fs::path& file, std::string_view text) {
    return WriteReplacing(file, text.data(), text.size());
}

bool Files::WriteAllBytes(const fs::path& file, std::span<const std::uint8_t> bytes) {
    return WriteReplacing(file, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool Files::Delete(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    if (ec) Log::Error("Could not delete " + file.string() + ": " + ec.message());
    return !fs::exists(file, ec);
}

} // namespace tf
