/*
 * Builds the sun object and, in the same call, overwrites the current render settings with its
 * matching sky, ambient and fog values, so a later call replaces the look set by an earlier one.
 */
#include "content/SunPrefab.h"

#include "platform/art/Palette.h"
#include "platform/engine/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace tf::content {

SceneObject* MakeSun(Engine& engine, const Vector3& eulerDegrees, SceneObject* parent) {
    SceneObject* sun = engine.CreateObject("Sun", parent);
    sun->transform().SetRotation(Quaternion::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z));
    // No light type is set here, so the sun relies on a new Light being directional by default.
    auto* light = sun->AddComponent<Light>();
    light->color = SkyPalette::sun;
    light->intensity = 1.1f;
    // The sky it shines from: fog of the horizon's tint, so the far hills melt into it.
    RenderSettings& sky = RenderSettings::current();
    sky.ambientLight = SkyPalette::ambient;
    sky.skyTopColor = SkyPalette::zenith;
    sky.skyHorizonColor = SkyPalette::horizon;
    sky.skyGroundColor = SkyPalette::fog;
    // Only fog colour and distances are written; no line here switches fog on or off.
    sky.fogColor = SkyPalette::fog;
    sky.fogStartDistance = 70.f;
    sky.fogEndDistance = 360.f;
    sky.clouds = true;
    sky.cloudColor = SkyPalette::cloud;
    return sun;
}

} // namespace tf::content
