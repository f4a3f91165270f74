#pragma once
// FullScreenTriangle: the vertex program of full-screen passes, one triangle covering the view with 0..1 UVs.

namespace tf::gl {

// Draw with three vertices and no buffers; "vUV" goes to the fragment program.
inline constexpr const char* kFullScreenTriangleVertex = R"(#version 330 core
out vec2 vUV;
void main() {
    vec2 q = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vUV = q * 0.5 + 0.5;
    gl_Position = vec4(q, 0.0, 1.0);
}
)";

} // namespace tf::gl
