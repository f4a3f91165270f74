#pragma once
// SdlInput: the window's keyboard, mouse, wheel and game pads fed into the engine's input and pad modules.
#include "platform/render/WindowLayer.h"

#include <memory>

struct SDL_Window;

namespace tf {

class Engine;

class SdlInput : public WindowLayer {
public:
    SdlInput(Engine& engine, SDL_Window* window);
    ~SdlInput() override;

    void HandleEvent(const SDL_Event& event) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tf
