#pragma once
// FlyByDirector: plays the level's fly-by before the statement panel in challenge play: shows the fly-by rig,
// holds the mission clock while it runs, ends it on any key, click or pad button or when the camera reaches
// the vehicle, and then puts up the statement.
#include "camera/SecondaryCamera.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf::content {

class FlyByDirector : public Script {
public:
    Ref<SceneObject> rig;           // hidden until played; carries the SecondaryCamera
    Ref<SecondaryCamera> secondary; // ends the showing and brings the HUD back
    Ref<SceneObject> cinematicCam;  // the moving camera, hidden by the last stop
    Ref<SceneObject> firstStop;     // where the camera is sent first; each stop sends it on
    Ref<SceneObject> skipCanvas;    // the flight's own Skip button, shown while it plays

    // The fly-by is on screen.
    bool playing() const { return playing_; }

protected:
    void Start() override;
    void Update() override;

private:
    // A key, pointer button or pad button went down this frame.
    bool SkipAsked();
    void Ended();

    bool playing_ = false;
    bool padHeld_ = false;
};

} // namespace tf::content
