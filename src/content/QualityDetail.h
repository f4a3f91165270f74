#pragma once
// QualityDetail: shows a set of scenery objects only from a graphics quality level up, following the setting
// when the player changes it.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

#include <vector>

namespace tf::content {

class QualityDetail : public Script {
public:
    int minimumLevel = 0;
    std::vector<Ref<SceneObject>> shown;

protected:
    void Start() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
    int applied_ = -1;
};

} // namespace tf::content
