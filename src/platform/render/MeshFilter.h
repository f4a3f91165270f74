#pragma once
// MeshFilter: the mesh its object's MeshRenderer draws.
#include "platform/engine/Component.h"
#include "platform/render/Mesh.h"

#include <memory>

namespace tf {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> m) : mesh(std::move(m)) {}

    std::shared_ptr<Mesh> mesh;
};

} // namespace tf
