#pragma once
// CatchNotice: shows the chase demo's "Caught!" notice once the police has caught the thief.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {
class PoliceCatchManager;
} // namespace tf

namespace tf::content {

class CatchNotice : public Script {
public:
    Ref<PoliceCatchManager> catcher;
    Ref<SceneObject> notice; // hidden until the catch

protected:
    void Update() override;
};

} // namespace tf::content
