#pragma once
// TextureScroll: scrolls its renderer's main texture along a fixed direction with game time (flowing water,
// moving belts and signs).
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/math/Vector2.h"

namespace tf {

class MeshRenderer;

class TextureScroll : public Script {
public:
    float scrollSpeed = 0.5f; // texture repeats per second
    Ref<MeshRenderer> rend;   // this object's renderer, taken on the first frame

protected:
    explicit TextureScroll(Vector2 direction) : direction_(direction) {}
    void Start() override;
    void Update() override;

private:
    Vector2 direction_;
};

} // namespace tf
