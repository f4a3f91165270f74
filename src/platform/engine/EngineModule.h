#pragma once
// A service the engine drives at fixed points of its frame (physics, input, audio, drawing ...).
namespace tf {

class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Before anything else in a frame (input polling).
    virtual void FrameBegin() {}
    // After every FixedUpdate of a step: simulate and deliver messages.
    virtual void PhysicsStep(float /*fixedDeltaTime*/) {}
    // After Update, before routines resume.
    virtual void AfterUpdate() {}
    // After LateUpdate: draw and run OnGUI.
    virtual void Render() {}
    // Last in a frame, after deferred destruction.
    virtual void FrameEnd() {}
    // Order among modules: lower runs first.
    virtual int Order() const { return 0; }
};

} // namespace tf
