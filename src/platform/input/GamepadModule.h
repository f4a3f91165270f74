#pragma once
// GamepadModule: the state of the player's game pad as driving intent (steer, accelerate, brake, nitro,
// hand brake, pause), fed by the device backend or a test and read by the drive controls.
#include "platform/engine/EngineModule.h"
#include "platform/math/Vector3.h"

namespace tf {

class Engine;

// What the pad asks for this frame.
struct GamepadState {
    bool connected = false;
    float steer = 0.f;      // -1 full left .. 1 full right (left stick, dead zone removed)
    float accelerate = 0.f; // 0..1 (right trigger)
    float brake = 0.f;      // 0..1 (left trigger)
    bool nitro = false;     // A or X held
    bool handBrake = false; // B held
    bool pause = false;     // Start went down this frame
    float lookX = 0.f;      // -1..1 right stick, dead zone removed: right positive
    float lookY = 0.f;      // -1..1 right stick, dead zone removed: pulled towards the player positive
    bool view = false;      // Y went down this frame (next camera view)
    // Menu moves this frame: the D-pad or the left stick pushed past half way, A (accept) or B (back) went down.
    bool menuUp = false, menuDown = false, menuLeft = false, menuRight = false;
    bool accept = false, back = false;
    // D-pad left / right held: they steer as the arrow keys do.
    bool dpadLeft = false, dpadRight = false;
    // The pad's (or the device's) accelerometer, m/s^2 in the pad's frame (x right, y up, z towards the
    // player; gravity reads as +y when it lies flat); hasTilt once a sensor has reported.
    bool hasTilt = false;
    Vector3 tilt;
};

// A menu direction of the pad.
enum class PadDirection { Up, Down, Left, Right };

class GamepadModule : public EngineModule {
public:
    // Stick travel below this counts as centred.
    static constexpr float kDeadZone = 0.15f;

    // The current engine's pad, nullptr when the engine has no pad module.
    static const GamepadState* Current();

    const GamepadState& state() const { return state_; }

    // Feeding. Raw stick and trigger values are -1..1 / 0..1 and are clamped; the dead zone is applied here.
    void SetConnected(bool connected);
    void SetStick(float x);
    void SetTriggers(float accelerate, float brake);
    void SetNitro(bool held) { state_.nitro = held; }
    void SetHandBrake(bool held) { state_.handBrake = held; }
    void SetLook(float x, float y);
    // Start went down; reported as pause for one frame.
    void PressStart() { startPending_ = true; }
    // Y went down; reported as view for one frame.
    void PressView() { viewPending_ = true; }
    // A D-pad direction, A or B went down; each reported for one frame.
    void PressDirection(PadDirection d) { directionPending_[static_cast<int>(d)] = true; }
    // The D-pad's left or right is held (or let go).
    void SetDpad(PadDirection d, bool held) {
        if (d == PadDirection::Left) state_.dpadLeft = held;
        if (d == PadDirection::Right) state_.dpadRight = held;
    }
    void PressAccept() { acceptPending_ = true; }
    void PressBack() { backPending_ = true; }
    // The left stick's vertical travel, -1 (up) .. 1 (down); with its horizontal travel it moves the menu
    // focus once each time it is pushed past half way.
    void SetStickY(float y);
    // An accelerometer sample.
    void SetTilt(Vector3 acceleration);

    void FrameBegin() override;
    // Before input latches, so the axis overrides set here count this frame.
    int Order() const override { return -150; }

    explicit GamepadModule(Engine& engine) : engine_(engine) {}

private:
    Engine& engine_;
    GamepadState state_;
    bool startPending_ = false;
    bool viewPending_ = false;
    bool acceptPending_ = false;
    bool backPending_ = false;
    bool directionPending_[4] = {};
    // Where the left stick lies for the menu: -1, 0 or 1 each way (with some hysteresis).
    int stickX_ = 0, stickY_ = 0;
    bool axesSet_ = false;
    bool escapeHeld_ = false;
};

} // namespace tf
