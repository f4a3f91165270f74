#pragma once
// Landscape: the ground the farm stands on and the country round it. The land inside the farm's walls is
// flat (the vehicles and the autopilot rely on it); outside, gentle hills rise towards the horizon. Grass
// is mottled by noise and the dirt tracks are coloured into the ground with soft edges that fall on its grid lines.
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <memory>

namespace tf {
class Mesh;
} // namespace tf

namespace tf::content {

// The walled, flat square of land: its centre and side.
struct FarmLand {
    static constexpr float kSize = 240.f;
    static constexpr Vector3 kCenter{0.f, 0.f, 30.f};
    // Whether a ground point lies on the flat land (edges included).
    static bool Contains(float x, float z);
};

// Height of the ground at a point: 0 on the farm land, hills beyond.
float LandHeight(float x, float z);
// How much of a dirt track covers a ground point (0 grass, 1 track).
float TrackCover(float x, float z);
// Smooth noise in 0..1, repeatable, features about one unit apart.
float ValueNoise(float x, float z);

// The flat farm land as seen from origin, its grass and the worn rims of the tracks coloured into the vertices
// relative to base (the colour of the material it is drawn with); uv spans 0..1 over it.
std::shared_ptr<Mesh> FarmGroundMesh(const Vector3& origin = {}, const Color& base = Color::white());
// The hills round the farm land, out to radius metres from its centre (a square ring, no faces over the land).
std::shared_ptr<Mesh> HillsMesh(float radius);

} // namespace tf::content
