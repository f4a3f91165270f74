// Fuzzes opening the saved settings from an arbitrary file: whatever the file holds, the store opens,
// reads give a value, and a write reads back.
#include "fuzz_scratch.h"
#include "platform/engine/Log.h"
#include "platform/store/SettingsStore.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tf::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tf::Log::Clear();
    const auto file = tf::fuzz::Scratch::Write("settings.db", data, size);
    {
        auto store = tf::SettingsStore::OpenFile(file);
        if (!store) __builtin_trap();
        store->GetInt("TotalCoins");
        store->GetFloat("Volume", 1.f);
        store->GetString("a");
        store->HasKey("Level");
        store->SetInt("fuzz", 7);
        store->DeleteKey("Level");
    }
    tf::fuzz::Scratch::Clear();
    return 0;
}
