/*
 * Gathers the resets of the process-wide drawing state into one call.
 */
#include "platform/render/RenderStatics.h"

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screen.h"
#include "platform/render/Shader.h"

namespace tf {

void ResetRenderStatics() {
    Screen::ResetDefaults();
    // Returns to level 6; the software-renderer flag keeps its value.
    QualitySettings::ResetDefaults();
    RenderSettings::ResetDefaults();
    Graphics::ResetDefaults();
    Shader::ResetAll();
    Camera::SetCurrent(nullptr);
    ImageEffects::ResetAll();
}

} // namespace tf
