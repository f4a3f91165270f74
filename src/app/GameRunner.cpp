#include "app/GameRunner.h"

#include "content/GameScenes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace tf::app {

int Run(const Options& options) {
    Engine engine(EngineConfig{options.dataDir, options.headless});
    content::RegisterGameScenes(engine.scenes());
    engine.LoadScene(0);
    constexpr float kStep = 1.f / 60.f;
    if (!options.headless) Log::Info("No window backend yet; running headless");
    const int frames = options.frames >= 0 ? options.frames : 600;
    engine.RunFrames(frames, kStep);
    Log::Info("Ran " + std::to_string(frames) + " frames; active scene " + std::to_string(engine.activeSceneIndex()));
    return 0;
}

} // namespace tf::app
