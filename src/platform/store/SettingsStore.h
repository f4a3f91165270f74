#pragma once
// Saved settings: a persisted key-value store of typed values.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace tf {

// Persisted key-value store for the game's settings and progress: 32-bit ints, 32-bit floats and strings by
// case-sensitive key. Every write is committed at once, so nothing written is lost if the process dies, and kept
// in memory, so reads never touch the file. The file is opened so that nothing in it can run (no triggers, no
// views, time-bounded statements); a file that is damaged or holds anything but the game's table is moved aside
// (kept as "<file>.damaged-<n>") and a fresh store started with every key still readable from it, with one
// error line. Not thread-safe: used from the main thread only.
class SettingsStore {
public:
    // Opens or creates the store at `file`, creating its parent folders. Never fails: a damaged file is
    // moved aside; if no file store can be had at all, an in-memory store is returned (with an error line).
    static std::unique_ptr<SettingsStore> OpenFile(const std::filesystem::path& file);
    // A store that lives only as long as the object (tests, fallback).
    static std::unique_ptr<SettingsStore> OpenInMemory();

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Reads return `def` when the key is absent or holds a value of another type.
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0.f) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;

    // Writes replace any earlier value of the key, whatever its type.
    void SetInt(const std::string& key, int v);
    void SetFloat(const std::string& key, float v);
    void SetString(const std::string& key, const std::string& v);

    // True when the key holds a value of any type.
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    // Removes every key.
    void DeleteAll();

    // The file behind the store; empty for an in-memory store.
    const std::filesystem::path& File() const;
    // Changes with every write and differs between stores, so a reader can keep what it parsed until then.
    std::uint64_t stamp() const { return stamp_; }

private:
    struct Db;
    SettingsStore(std::unique_ptr<Db> db, std::filesystem::path file);

    std::unique_ptr<Db> db_;
    std::filesystem::path file_;
    std::uint64_t stamp_;
};

} // namespace tf
