#pragma once
// Walks its object along navigation-mesh paths to a destination.
#include "platform/engine/Script.h"
#include "platform/nav/NavMesh.h"

#include <cstdint>

namespace tf {

// Moves each frame along the corners of its path, turning to face where it goes; placed on the mesh when enabled.
class NavMeshAgent : public Script {
public:
    float speed = 3.5f;           // top speed, metres per second
    float acceleration = 8.f;     // speeding up and braking, metres per second squared
    float angularSpeed = 120.f;   // turn rate, degrees per second
    float stoppingDistance = 0.f; // stops this far before the destination, metres
    bool autoBraking = true;      // slows down to stop at the destination instead of arriving at full speed
    int areaMask = NavMesh::AllAreas;
    bool isStopped = false; // holds still (braking) while true, keeping the path

    // Plans a path to target (partial when out of reach); false, logged, when the agent is off the mesh.
    bool SetDestination(const Vector3& target);
    Vector3 destination() const { return destination_; }
    // Moves the agent to the mesh point nearest position; false when there is none close by.
    bool Warp(const Vector3& position);
    void ResetPath();

    bool hasPath() const { return hasPath_; }
    bool isOnNavMesh() const { return onMesh_; }
    NavMeshPathStatus pathStatus() const { return path_.status; }
    const NavMeshPath& path() const { return path_; }
    // Distance left along the path, metres; 0 without a path.
    float remainingDistance() const;
    Vector3 velocity() const { return velocity_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Replan();
    void Advance(float dt);
    void TurnTowards(const Vector3& direction, float dt);

    Vector3 destination_;
    NavMeshPath path_;
    size_t nextCorner_ = 0;
    bool hasPath_ = false;
    bool onMesh_ = false;
    float currentSpeed_ = 0.f;
    Vector3 velocity_;
    std::uint64_t plannedOnBake_ = 0;
};

} // namespace tf
