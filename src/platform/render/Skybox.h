#pragma once
// Skybox: a sky material for the camera on the same object, used instead of the scene's sky.
#include "platform/engine/Component.h"
#include "platform/render/Material.h"

#include <memory>

namespace tf {

class Skybox : public Behaviour {
public:
    std::shared_ptr<Material> material;
};

} // namespace tf
