// Fuzzes opening the saved settings from an arbitrary file: whatever the file holds, the store opens,
// reads give a value, and a write reads back. The same bytes go through the salvage of a damaged file, whose
// rows come back each key once, in order, with values of the types the store keeps.
#include "fuzz_scratch.h"
#include "platform/engine/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/detail/StoreSalvage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tf::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tf::Log::Clear();
    const std::vector<tf::StoredRow> rows =
        tf::SalvageStoredRows(std::string(reinterpret_cast<const char*>(data), size));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0 && !(rows[i - 1].key < rows[i].key)) __builtin_trap();
        const tf::StoredValue& v = rows[i].value;
        if (v.type == tf::ValueType::String && v.text.size() > tf::kMaxStoredStringBytes) __builtin_trap();
        if (v.type != tf::ValueType::String && !v.text.empty()) __builtin_trap();
    }
    const auto file = tf::fuzz::Scratch::Write("settings.db", data, size);
    {
        auto store = tf::SettingsStore::OpenFile(file);
        if (!store) __builtin_trap();
        store->GetInt("TotalCoins");
        store->GetFloat("Volume", 1.f);
        store->GetString("a");
        store->HasKey("Level");
        store->SetInt("fuzz", 7);
        if (store->GetInt("fuzz") != 7) __builtin_trap();
        store->DeleteKey("Level");
        if (store->HasKey("Level")) __builtin_trap();
    }
    tf::fuzz::Scratch::Clear();
    return 0;
}
