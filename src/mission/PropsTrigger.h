#pragma once
// PropsTrigger: on a prop loaded on a vehicle; the level fails when the prop touches the surface it must not.
#include "platform/engine/Script.h"

namespace tf {

class PropsTrigger : public Script {
public:
    // Layer number of the forbidden surface. Compared with the layer number itself, not as a set of bits.
    int layermask = 0;

protected:
    void OnCollisionEnter(Collision& collision) override;
};

} // namespace tf
