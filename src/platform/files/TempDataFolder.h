#pragma once
// The data folder of an engine that has none configured: a fresh temporary folder, removed with the engine.
#include "platform/engine/EngineModule.h"

#include <filesystem>

namespace tf {

class Engine;

class TempDataFolder final : public EngineModule {
public:
    // The engine's folder, made on first use.
    static TempDataFolder& Of(Engine& engine);

    TempDataFolder();
    ~TempDataFolder() override;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace tf
