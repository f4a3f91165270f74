#pragma once
// GlMesh: a mesh's vertex and index buffers on the GPU, uploaded again when the mesh changes.
#include "platform/render/GpuResource.h"

namespace tf {
class Mesh;
} // namespace tf

namespace tf::gl {

class GlMesh : public GpuResource {
public:
    // The mesh's buffers, made or refreshed as needed; nullptr for a mesh without triangles.
    static GlMesh* Get(const Mesh& mesh);
    ~GlMesh() override;

    // Binds the vertex array and draws every triangle.
    void Draw() const;

private:
    GlMesh();
    void Upload(const Mesh& mesh);
    unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
    int indexCount_ = 0;
};

} // namespace tf::gl
