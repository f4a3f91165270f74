#pragma once
// WaterPrefabs: reflecting water: a flat surface drawn with the mirror water material over flowing ripples,
// and the mirror that feeds it its reflection.
#include "platform/math/Color.h"

#include <memory>

namespace tf {
class Material;
class MirrorReflection;
class SceneObject;
class Texture2D;
} // namespace tf

namespace tf::content {

struct ReflectingWater {
    MirrorReflection* mirror = nullptr;
    std::shared_ptr<Material> material; // the one the surface draws with
};

// Turns a flat surface that has a renderer (its up axis the water's normal) into reflecting water on the
// water layer, which its own reflection leaves out.
ReflectingWater MakeReflecting(SceneObject* surface, const Color& tint, float reflectionIntensity = 0.5f);
// A ripple picture for the water to scroll (a picture of its own, made anew each call).
std::shared_ptr<Texture2D> RippleTexture();

} // namespace tf::content
