/*
 * Keeps a mesh's GPU copy in the mesh's own slot and refreshes it when the revisions differ. Get
 * creates or finds the copy and uploads if needed; Draw then only binds the vertex array, which
 * remembers the buffers and layout set by Upload. All of it but the destructor needs a live
 * context.
 */
#include "platform/render/detail/GlMesh.h"

#include "platform/render/Mesh.h"
#include "platform/render/detail/GlContext.h"

#include <epoxy/gl.h>

#include <vector>

namespace tf::gl {
namespace {
// Interleaved: position 3, normal 3, uv 2, colour 4.
constexpr int kFloatsPerVertex = 12;
} // namespace

GlMesh::GlMesh() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
}

GlMesh::~GlMesh() {
    if (!ContextAlive()) return;
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ebo_);
    glDeleteVertexArrays(1, &vao_);
}

GlMesh* GlMesh::Get(const Mesh& mesh) {
    // Callers get null for a mesh without triangles; a copy uploaded earlier stays in the slot.
    if (mesh.triangles().empty()) return nullptr;
    GpuSlot& slot = mesh.gpu();
    auto* gl = dynamic_cast<GlMesh*>(slot.resource.get());
    if (!gl) {
        slot.resource.reset(gl = new GlMesh());
        // The old revision described the replaced resource; if it matched the mesh's, the upload
        // would be skipped and the new buffers left empty.
        slot.revision = 0;
    }
    if (slot.revision != mesh.revision()) {
        gl->Upload(mesh);
        slot.revision = mesh.revision();
    }
    return gl;
}

void GlMesh::Upload(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& c = mesh.colors();
    std::vector<float> data;
    data.reserve(v.size() * kFloatsPerVertex);
    for (size_t i = 0; i < v.size(); ++i) {
        // An absent list gets a default for every vertex, but a list that is present is indexed
        // unchecked and must be as long as the vertices.
        const Vector3 normal = n.empty() ? Vector3::up() : n[i];
        const Vector2 texcoord = uv.empty() ? Vector2{} : uv[i];
        const Color colour = c.empty() ? Color::white() : c[i];
        data.insert(data.end(), {v[i].x, v[i].y, v[i].z, normal.x, normal.y, normal.z, texcoord.x, texcoord.y, colour.r,
                                 colour.g, colour.b, colour.a});
    }
    // Bound before the rest, because the vertex array records the index buffer and the attribute
    // pointers.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const auto& t = mesh.triangles();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(t.size() * sizeof(std::uint32_t)), t.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const int sizes[4] = {3, 3, 2, 4};
    // Counted in floats: the attributes start at 0, 3, 6 and 8, that is bytes 0, 12, 24 and 32 of
    // a 48-byte vertex.
    size_t offset = 0;
    for (GLuint attribute = 0; attribute < 4; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<size_t>(sizes[attribute]);
    }
    // Unbound so that a later index buffer binding cannot replace the one recorded here.
    glBindVertexArray(0);
    indexCount_ = static_cast<int>(t.size());
}

void GlMesh::Draw() const {
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

} // namespace tf::gl
