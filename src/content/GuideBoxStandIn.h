#pragma once
// GuideBoxStandIn: sits on the HUD's objective box, which carries a copy of the guide's sentence; while the
// box is shown the guide box hides, so the player never reads the same sentence twice at once.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf::content {

class GuideBoxStandIn : public Script {
public:
    Ref<SceneObject> guideBox; // the guide text's box, shown again when the objective box hides

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tf::content
