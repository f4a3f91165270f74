#pragma once
// MenuFarm: the live farm behind the main menu and the mode and level lists: the farm, the sun, the chosen
// tractor parked in the yard and a camera circling the yard slowly.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/math/Vector3.h"

namespace tf::content {

struct MenuParts;

// Circles a focus point at a fixed radius and height, looking at it, a few degrees a second.
class MenuOrbitCamera : public Script {
public:
    Vector3 focus;       // world point circled and looked at
    float radius = 20.f; // metres from the focus, on the ground plane
    float height = 7.f;  // metres above the focus
    float degreesPerSecond = 3.f;
    float angle = 0.f; // degrees around the focus, 0 = looking along +z

protected:
    void Start() override;
    void Update() override;

private:
    void Place();
};

// Shows the farm from the menu's second frame on, so the first one (under the menu's cover) is on screen at
// once and the farm's meshes and shader programs are made behind the cover.
class MenuFarmReveal : public Script {
public:
    Ref<SceneObject> farm;

protected:
    void Update() override;

private:
    int frames_ = 0;
};

// Builds the farm world the menu's screens are drawn over (in a window, shown by a MenuFarmReveal).
void BuildMenuFarm(MenuParts& parts);

} // namespace tf::content
