#pragma once
// The game window's GUI layer: draws the canvases and runs every script's OnGUI each frame.
#include "platform/render/WindowLayer.h"

#include <memory>

namespace tf {

class Engine;
class RenderSystem;

// Needs the window of renderer to be open.
std::unique_ptr<WindowLayer> MakeGuiLayer(Engine& engine, RenderSystem& renderer);

} // namespace tf
