#pragma once
// ImGuiLayer: Dear ImGui on the game window: draws the canvases and runs every script's OnGUI each frame.
#include "platform/render/WindowLayer.h"

#include <memory>

namespace tf {

class Engine;
class RenderSystem;

class ImGuiLayer : public WindowLayer {
public:
    // Needs the window of renderer to be open.
    ImGuiLayer(Engine& engine, RenderSystem& renderer);
    ~ImGuiLayer() override;

    void HandleEvent(const SDL_Event& event) override;
    void AfterEvents() override;
    void Draw(int width, int height) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tf
