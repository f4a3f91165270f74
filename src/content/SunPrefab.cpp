#include "content/SunPrefab.h"

#include "platform/engine/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Light.h"

namespace tf::content {

SceneObject* MakeSun(Engine& engine, const Vector3& eulerDegrees, SceneObject* parent) {
    SceneObject* sun = engine.CreateObject("Sun", parent);
    sun->transform().SetRotation(Quaternion::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z));
    auto* light = sun->AddComponent<Light>();
    light->color = {1.f, 0.96f, 0.88f, 1.f};
    light->intensity = 1.1f;
    return sun;
}

} // namespace tf::content
