#pragma once
// QuadcopterPathController: flies the drone to a destination along a navigation-mesh path, or straight at it.
#include "drone/MemberAction.h"
#include "drone/VelocityContext.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/nav/NavMeshPath.h"

#include <vector>

namespace tf {

class QuadcopterController;

// Registers with the drone's QuadcopterController (priority 0) and, while following, sets the desired velocity
// towards the next path corner raised by minPathCornerHeight, or straight at the destination when no complete
// path exists. OnStopFollowingPath listeners hear every stop.
class QuadcopterPathController : public Script {
public:
    // Scene settings.
    bool faceDestination = true;                 // turn the heading towards the next point
    float maxSpeed = 1.f;                        // largest desired speed, m/s
    int navMeshMask = -1;                        // navigation areas the path may use (all)
    float pathCornerDistanceTreshold = 1.f;      // an intermediate corner counts as reached within this, metres
    float pathLastCornerDistanceTreshold = 0.1f; // the last corner or a straight destination, metres
    float minPathCornerHeight = 0.5f;            // height flown above every corner, metres

    bool FollowPath() const { return followPath; }
    Vector3 WorldDestination() const { return worldDestination; }
    // Plans a path from the drone's body to the destination; flies straight when it is not complete.
    // Restarts at the first corner; does not start following.
    void SetWorldDestination(const Vector3& destination);
    // Starts following, or stops when false.
    void SetFollowPath(bool follow);
    void StopPathFollowing();

    void AddOnStopFollowingPath(const MemberAction<>& listener);
    void RemoveOnStopFollowingPath(const MemberAction<>& listener);

    // Run by the flight controller every physics step.
    void CalculateDesiredWorldVelocity(VelocityContext& context);

protected:
    void Start() override;

private:
    void StopFollowing();
    Vector3 BodyPosition() const;
    void FlyTowards(VelocityContext& context, const Vector3& delta) const;

    bool followPath = false;
    Vector3 worldDestination;
    bool freeFlightDestination = false;
    Ref<QuadcopterController> controller;
    NavMeshPath path;
    int currentCornerIndex = 0;
    std::vector<MemberAction<>> OnStopFollowingPath;
};

} // namespace tf
