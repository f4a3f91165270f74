#pragma once
// Small navigation scenes for the nav tests: walkable ground, blocking boxes, distance to a box.
#include "common/EngineFixture.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavWalkable.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tf::test {

// The wall the path and agent tests put across the way: 12 m long, 2 m high, 1 m thick.
inline constexpr Vector3 kWallCenter{0.f, 1.f, 0.f};
inline constexpr Vector3 kWallSize{1.f, 2.f, 12.f};

class NavFixture : public EngineFixture {
protected:
    // A flat walkable plane centred at center.
    NavWalkable* AddGround(const Vector3& center, float sizeX, float sizeZ, int area = 0) {
        SceneObject* o = engine->CreateObject("Ground" + std::to_string(++count_));
        o->transform().SetPosition(center);
        auto* w = o->AddComponent<NavWalkable>();
        w->shape = NavWalkable::Shape::Plane;
        w->size = {sizeX, 0.f, sizeZ};
        w->area = area;
        return w;
    }
    // A walkable box (a platform) whose top is walked on.
    NavWalkable* AddPlatform(const Vector3& center, const Vector3& size) {
        SceneObject* o = engine->CreateObject("Platform" + std::to_string(++count_));
        o->transform().SetPosition(center);
        auto* w = o->AddComponent<NavWalkable>();
        w->size = size;
        return w;
    }
    NavObstacle* AddWall(const Vector3& center, const Vector3& size) {
        SceneObject* o = engine->CreateObject("Wall" + std::to_string(++count_));
        o->transform().SetPosition(center);
        auto* w = o->AddComponent<NavObstacle>();
        w->size = size;
        return w;
    }

    // Horizontal distance from p to an axis-aligned box (0 inside it).
    static float FlatDistanceToBox(const Vector3& p, const Vector3& center, const Vector3& size) {
        const float dx = std::max(std::fabs(p.x - center.x) - size.x * 0.5f, 0.f);
        const float dz = std::max(std::fabs(p.z - center.z) - size.z * 0.5f, 0.f);
        return std::sqrt(dx * dx + dz * dz);
    }
    // Whether the horizontal segment a-b passes through the box's footprint.
    static bool SegmentCrossesBox(const Vector3& a, const Vector3& b, const Vector3& center, const Vector3& size) {
        for (int i = 0; i <= 200; ++i) {
            const Vector3 p = Vector3::LerpUnclamped(a, b, i / 200.f);
            if (FlatDistanceToBox(p, center, size) == 0.f) return true;
        }
        return false;
    }

private:
    int count_ = 0;
};

} // namespace tf::test
