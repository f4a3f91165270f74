/*
 * Holds the GLSL source of a camera-facing sprite program and registers it under the particle
 * batch's shader name. The vertex stage places a corner in the world and passes on its depth in
 * front of the camera. The fragment stage cuts the square to a disc, lights it, then mixes in fog
 * by that depth.
 */
#include "platform/render/ParticleShader.h"

#include "platform/render/ParticleBatch.h"
#include "platform/render/ShaderCatalog.h"

namespace tf {
namespace {

// The position is the particle's centre; the normal holds the corner (x, y) and half the size (z), spread
// along the camera's right and up so every sprite faces the view.
const char* kBillboardVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
out vec2 vUV;
out vec4 vColor;
out float vDepth;
void main() {
    vec3 right = vec3(uView[0][0], uView[1][0], uView[2][0]);
    vec3 up = vec3(uView[0][1], uView[1][1], uView[2][1]);
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz + (right * aNormal.x + up * aNormal.y) * aNormal.z;
    vec4 view = uView * vec4(world, 1.0);
    vUV = aUV;
    vColor = aColor;
    vDepth = -view.z;
    gl_Position = uProj * view;
}
)";

// At a sprite's corner r2 is 2 and the pixel is dropped; alpha fades to 0 towards the rim. f is
// the share of lit colour kept against the fog: in mode 1 with y = 60 and z = 300, depth 180 gives
// 120 / 240 = 0.5.
const char* kBillboardFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
in float vDepth;
uniform vec4 _Color;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec4 uFogColor;
uniform vec4 uFogParams;
out vec4 fragColor;
void main() {
    vec2 d = vUV * 2.0 - 1.0;
    float r2 = dot(d, d);
    if (r2 >= 1.0) discard;
    float soft = 1.0 - r2;
    vec4 c = vColor * _Color;
    vec3 lit = c.rgb * min(uAmbient + uLightColor * 0.6, vec3(1.15));
    int mode = int(uFogParams.x + 0.5);
    float f = 1.0;
    if (mode == 1) f = clamp((uFogParams.z - vDepth) / max(uFogParams.z - uFogParams.y, 0.001), 0.0, 1.0);
    else if (mode == 2) f = exp(-uFogParams.w * vDepth);
    else if (mode == 3) f = exp(-pow(uFogParams.w * vDepth, 2.0));
    fragColor = vec4(mix(uFogColor.rgb, lit, f), c.a * soft);
}
)";

} // namespace

// Add sits in the initialiser of a function-local static, which C++ runs once.
void RegisterParticleShader() {
    static const bool registered = [] {
        ShaderCatalog::Add({ParticleBatch::kShaderName, kBillboardVertex, kBillboardFragment, true, true});
        return true;
    }();
    (void)registered;
}

} // namespace tf
