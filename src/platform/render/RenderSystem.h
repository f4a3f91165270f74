#pragma once
// RenderSystem: the windowed game's drawing module: owns the window, pumps its events, draws every enabled
// camera in depth order (render-texture cameras first), then the interface, and shows the frame.
#include "platform/engine/EngineModule.h"
#include "platform/render/Window.h"
#include "platform/render/WindowLayer.h"

#include <filesystem>
#include <memory>

namespace tf {

class Camera;
class Engine;

class RenderSystem : public EngineModule {
public:
    // Opens the window; ok() tells whether that worked (a failed system draws nothing).
    explicit RenderSystem(Engine& engine, Window::Config config = {});
    ~RenderSystem() override;

    bool ok() const;
    // The open window; only valid when ok().
    Window& window();
    // The window was closed (or the system asked to quit).
    bool quitRequested() const;
    void RequestQuit();
    // The next drawn frame is also saved to file as PNG.
    void RequestScreenshot(std::filesystem::path file);
    bool screenshotPending() const;
    // Whether the last requested screenshot was written (false before any was drawn).
    bool screenshotSaved() const;
    // Frames a second of the window's display.
    int refreshRate() const;
    // Draw calls of the last frame.
    int drawCalls() const;
    // Wall seconds the last frame's drawing took (the scene, the interface and the swap).
    double renderSeconds() const;

    // Layers get the window events and draw over the scene, in the order added; they are destroyed
    // before the window.
    template <class T>
    T& AddLayer(std::unique_ptr<T> layer) {
        T& ref = *layer;
        AddLayerImpl(std::move(layer));
        return ref;
    }

    // Draws one camera now (a camera rendered on request).
    void RenderCamera(Camera& camera);

    void FrameBegin() override;
    void Render() override;
    // Before input latches what the events fed.
    int Order() const override { return -200; }

private:
    void AddLayerImpl(std::unique_ptr<WindowLayer> layer);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tf
