#pragma once
// HeadlessGame: an engine set up as `tractorfarm --headless --autopilot` sets up its own (the game's services,
// the headless ones, offline), for the benchmarks that play the game in their own process.
#include "app/GameServices.h"
#include "content/GameStatics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/net/NetModule.h"

#include <memory>

namespace tf::bench {

// Settings are kept in memory, so no run sees another's saved progress.
inline std::unique_ptr<Engine> HeadlessGame() {
    Log::SetEcho(false);
    content::ResetGameStatics();
    auto engine = std::make_unique<Engine>(EngineConfig{{}, true});
    app::AddGameServices(*engine);
    app::AddHeadlessServices(*engine);
    NetModule::Of(*engine).reachable = false;
    return engine;
}

} // namespace tf::bench
