#pragma once
// FieldLookTween: brings a field look in gently instead of popping it up. Each time its object is shown it
// scales from `from` to `to` (fractions of its own size) over `seconds` of game time, easing out; a look
// that goes away (the crop falling under the cutter) stops drawing at the end.
#include "platform/engine/Script.h"
#include "platform/math/Vector3.h"

namespace tf::content {

class FieldLookTween : public Script {
public:
    Vector3 from{0.35f, 0.15f, 0.35f};
    Vector3 to = Vector3::one();
    float seconds = 0.5f;
    bool hideAtEnd = false;

    bool playing() const { return playing_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { playing_ = false; }

private:
    Routine Play();
    void Apply(float t);

    Vector3 full_ = Vector3::one();
    bool playing_ = false;
};

// FieldLookTrace: leaves a look where its object stood: when the object is hidden (a bush knocked down, or
// the whole scrub cleared) the trace is shown.
class FieldLookTrace : public Script {
public:
    Ref<SceneObject> trace;

protected:
    void OnDisable() override;
};

} // namespace tf::content
