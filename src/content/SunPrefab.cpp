#include "content/SunPrefab.h"

#include "platform/engine/Engine.h"
#include "platform/art/Palette.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Light.h"

namespace tf::content {

SceneObject* MakeSun(Engine& engine, const Vector3& eulerDegrees, SceneObject* parent) {
    SceneObject* sun = engine.CreateObject("Sun", parent);
    sun->transform().SetRotation(Quaternion::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z));
    auto* light = sun->AddComponent<Light>();
    light->color = SkyPalette::sun;
    light->intensity = 1.1f;
    return sun;
}

} // namespace tf::content
