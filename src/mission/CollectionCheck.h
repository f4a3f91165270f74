#pragma once
// CollectionCheck: a debugging aid that writes a line for each body entering its zone and each collision.
#include "platform/engine/Script.h"

namespace tf {

class CollectionCheck : public Script {
protected:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(Collision& collision) override;
};

} // namespace tf
