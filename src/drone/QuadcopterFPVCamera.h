#pragma once
// QuadcopterFPVCamera: the drone's own camera, rendered at a limited rate and shown in the bottom-left corner.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

#include <memory>

namespace tf {

class Camera;
class RenderTexture;

// The camera is disabled on the first frame and rendered on request into renderTexture; between renders the
// corner keeps showing the last picture.
class QuadcopterFPVCamera : public Script {
public:
    static constexpr float kCaptionBand = 22.f; // height of the frame's caption above the picture, pixels

    // Scene settings.
    Ref<Camera> camera;      // the drone's camera, rendering into renderTexture
    int cameraFpsLimit = 15; // pictures a second; 0 or less renders every frame
    int cameraWidth = 320;   // size of the picture on screen, pixels
    int cameraHeight = 180;
    bool render = true;                           // rendering at all
    int frameWidth = 0;                           // border of a captioned frame round the picture, pixels; 0: none
    std::shared_ptr<RenderTexture> renderTexture; // the picture shown in the corner

    // Pictures rendered so far.
    int renderCount() const { return renderCount_; }

protected:
    void Start() override;
    void Update() override;
    void OnGUI(Gui& gui) override;

private:
    void RenderNow();

    float fpsTimer = 0.f;
    int renderCount_ = 0;
};

} // namespace tf
