/*
 * Looks up the scene's smooth-follow camera at the moment of the call and writes the integer
 * height into it; without one it only logs an error.
 */
#include "mission/ChangeHeight.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/packages/SmoothFollowCamera.h"

namespace tf {

void ChangeHeight::UpdateHeight() {
    if (auto* camera = engine().FindObjectOfType<SmoothFollowCamera>()) {
        camera->height = static_cast<float>(changeHeight);
    } else {
        Log::Error("No smooth-follow camera to change the height of");
    }
}

} // namespace tf
