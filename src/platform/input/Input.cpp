/*
 * Forwards static input queries to the InputModule of whichever engine is current, looking both up
 * again on each call so that no pointer outlives a change of engine. Without an engine or module,
 * a query returns a neutral value and an axis override is dropped. Mouse buttons are translated to
 * key codes and share the path of the keys.
 */
#include "platform/input/Input.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputModule.h"

namespace tf {
namespace {

InputModule* Module() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetModule<InputModule>() : nullptr;
}

KeyCode MouseKey(int button) {
    // Relies on the three mouse codes being consecutive: button 2 becomes Mouse0 + 2, and a number
    // outside 0..2 becomes None.
    return button >= 0 && button <= 2 ? static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button)
                                      : KeyCode::None;
}

} // namespace

bool Input::GetKey(KeyCode key) {
    InputModule* m = Module();
    return m && m->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    InputModule* m = Module();
    return m && m->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    InputModule* m = Module();
    return m && m->GetKeyUp(key);
}

bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }

Vector2 Input::mousePosition() {
    InputModule* m = Module();
    return m ? m->mousePosition() : Vector2{};
}

Vector2 Input::mouseScrollDelta() {
    InputModule* m = Module();
    return m ? m->mouseScrollDelta() : Vector2{};
}

float Input::GetAxis(std::string_view name) {
    InputModule* m = Module();
    return m ? m->GetAxis(name) : 0.f;
}

float Input::GetAxisRaw(std::string_view name) {
    InputModule* m = Module();
    return m ? m->GetAxisRaw(name) : 0.f;
}

void Input::SetAxisOverride(const std::string& name, float value) {
    if (InputModule* m = Module()) m->SetAxisOverride(name, value);
}

} // namespace tf
