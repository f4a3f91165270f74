#pragma once
// RecordingGuiModule: runs every script's OnGUI each frame against a RecordingGui (runs without a window).
#include "platform/engine/EngineModule.h"
#include "platform/ui/RecordingGui.h"

namespace tf {

class Engine;

class RecordingGuiModule : public EngineModule {
public:
    explicit RecordingGuiModule(Engine& engine) : engine_(engine) {}

    RecordingGui& gui() { return gui_; }
    void Render() override;

private:
    Engine& engine_;
    RecordingGui gui_;
};

} // namespace tf
