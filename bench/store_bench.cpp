// Cost of a saved-settings write (committed to the file at once) and of a read.
#include "platform/engine/Log.h"
#include "platform/store/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

// A file store in its own temp folder, removed with the fixture.
class StoreOnDisk {
public:
    explicit StoreOnDisk(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() / ("tf-bench-" + name + "-" + std::to_string(::getpid()))) {
        // The process id can come round again, so a folder left by an earlier run is cleared
        // first.
        std::filesystem::remove_all(dir_);
        store = tf::SettingsStore::OpenFile(dir_ / "settings.db");
    }
    ~StoreOnDisk() {
        // The store is released before its folder is deleted, so the file is no longer in use by
        // it.
        store.reset();
        std::error_code ec;
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::filesystem::remove_all(dir_, ec);
    }

    std::unique_ptr<tf::SettingsStore> store;

private:
    std::filesystem::path dir_;
};

void BM_SettingsWrite(benchmark::State& state) {
    StoreOnDisk disk("write");
    for (int i = 0; i < 40; ++i) disk.store->SetInt("key" + std::to_string(i), i);
    const std::string key = "COINSEARNED";
    int coins = 0;
    // The value changes on every pass, so no write repeats what is already stored.
    for (auto _ : state) disk.store->SetInt(key, ++coins);
    if (!tf::Log::Lines().empty()) state.SkipWithError("the store logged an error");
}
BENCHMARK(BM_SettingsWrite);

void BM_SettingsRead(benchmark::State& state) {
    StoreOnDisk disk("read");
    for (int i = 0; i < 40; ++i) disk.store->SetInt("key" + std::to_string(i), i);
    // Stored before timing starts, so the loop measures finding a key rather than missing one.
    disk.store->SetInt("COINSEARNED", 500);
    const std::string key = "COINSEARNED";
    // DoNotOptimize keeps the compiler from dropping a read whose result is unused.
    for (auto _ : state) benchmark::DoNotOptimize(disk.store->GetInt(key));
    if (!tf::Log::Lines().empty()) state.SkipWithError("the store logged an error");
}
BENCHMARK(BM_SettingsRead);

} // namespace
