#pragma once
// WindowLayer: something the window drives each frame: it sees every window event and may draw over the
// 3D scene (the interface, the immediate-mode GUI, device input).
union SDL_Event;

namespace tf {

class WindowLayer {
public:
    virtual ~WindowLayer() = default;
    // At the start of a frame, before the window's events are read.
    virtual void BeforeEvents() {}
    virtual void HandleEvent(const SDL_Event&) {}
    // After the frame's events were handed out.
    virtual void AfterEvents() {}
    // Over the finished 3D picture, on the window's framebuffer (width x height pixels).
    virtual void Draw(int /*width*/, int /*height*/) {}
};

} // namespace tf
