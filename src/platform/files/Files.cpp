/*
 * Reads and writes whole files through POSIX descriptors. Reads go through ReadWhole, which checks
 * type and size on the open descriptor and then reads to the end under a byte cap. Writes go
 * through WriteReplacing, which fills a temporary file and renames it over the target. The text
 * and byte variants differ only in the container they hand to these helpers.
 */
#include "platform/files/Files.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/files/TempDataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace fs = std::filesystem;

namespace tf {
namespace {
// Closes a descriptor on the way out.
struct FdCloser {
    int fd;
    ~FdCloser() {
        if (fd >= 0) ::close(fd);
    }
};

std::string SizeText(std::size_t bytes) {
    // Only whole megabytes are shown as MB; the rest is kB rounded down, so 524288 gives "512 kB"
    // and 1536 gives "1 kB".
    return bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0 ? std::to_string(bytes / (1024 * 1024)) + " MB"
                                                              : std::to_string(bytes / 1024) + " kB";
}

template <class Container>
std::optional<Container> ReadWhole(const fs::path& file, std::size_t maxBytes) {
    const auto fail = [&](const std::string& why) {
        Log::Error("Could not read " + file.string() + ": " + why);
        return std::nullopt;
    };
    // Non-blocking, so opening a pipe with no writer cannot hang before the type check refuses it.
    const FdCloser in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (in.fd < 0) {
        // A missing file is an ordinary answer, so it is not logged.
        if (errno == ENOENT) return std::nullopt;
        return fail(std::strerror(errno));
    }
    struct stat info {};
    // Asking the descriptor rather than the path describes the very file that will be read, even
    // if the path is replaced meanwhile.
    if (::fstat(in.fd, &info) != 0) return fail(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return fail("not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return fail("larger than " + SizeText(maxBytes));
    // One byte past the cap is asked for, so a file that grows while it is read is refused too.
    Container out(static_cast<std::size_t>(info.st_size) + 1, {});
    std::size_t got = 0;
    for (;;) {
        // With a cap of 100, a 60-byte file starts with a buffer of 61. If it grows, the buffer
        // becomes 101, and filling that too means the file is over the cap.
        if (got == out.size()) {
            if (out.size() > maxBytes) return fail("larger than " + SizeText(maxBytes));
            out.resize(std::min(out.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(in.fd, reinterpret_cast<char*>(out.data()) + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(std::strerror(errno));
        // Only end of file ends the loop well, so a file that reports size 0 yet has content, as
        // under /proc on Linux, is still read in full.
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return out;
}

bool WriteFully(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped. Zero
        // counts as failure, or the loop could spin forever.
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool WriteReplacing(const fs::path& file, const char* data, size_t size) {
    std::error_code ec;
    // The error is not looked at here: if the folder is still missing, mkstemp fails below and
    // that is logged.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    // The temporary file lies in the target's folder because rename cannot move a file across file
    // systems. mkstemp replaces the X's to make a name not yet in use.
    std::string temp = file.string() + ".tmp-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        Log::Error("Could not write " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    // Flushing comes before the rename, so that after a crash the final name does not stand for
    // data that never reached the disk.
    const bool ok = WriteFully(fd, data, size) && ::fsync(fd) == 0;
    // Saved because close may overwrite errno. A failed rename sets its own value later, which is
    // the one reported when the write was fine.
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

std::optional<std::string> Files::UnusableFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        const std::string why = ec ? ec.message() : "a file of that name is in the way";
        return folder.string() + " cannot be created (" + why + ")";
    }
    // Filling a real file also finds a read-only mount or a full disk, which a look at the
    // folder's permissions would miss.
    std::string probe = (folder / ".write-probe-XXXXXX").string();
    const int fd = mkstemp(probe.data());
    if (fd < 0) return folder.string() + " cannot be written (" + std::strerror(errno) + ")";
    const bool written = WriteFully(fd, "probe", 5);
    const int err = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written) return folder.string() + " cannot be written (" + std::strerror(err) + ")";
    return std::nullopt;
}

bool Files::Exists(const fs::path& file) {
    std::error_code ec;
    // A folder, or a path that cannot be examined, counts as not existing; the error code overload
    // keeps this from throwing.
    return fs::is_regular_file(file, ec);
}

std::optional<std::string> Files::ReadAllText(const fs::path& file, std::size_t maxBytes) {
    return ReadWhole<std::string>(file, maxBytes);
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const fs::path& file, std::size_t maxBytes) {
    return ReadWhole<std::vector<std::uint8_t>>(file, maxBytes);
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
    // Looks at the disk instead of the result of remove, which is false for a file that was never
    // there; that case gives true here.
    return !fs::exists(file, ec);
}

} // namespace tf
