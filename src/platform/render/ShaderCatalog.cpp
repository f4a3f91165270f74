#include "platform/render/ShaderCatalog.h"

#include "platform/render/EffectShaders.h"
#include "platform/render/Shader.h"

#include <algorithm>
#include <deque>
#include <string>

namespace tf {
namespace {

// Vertex stage shared by the surface programs. Attributes: 0 position, 1 normal, 2 uv, 3 colour. With SWAY
// defined it adds a gentle wind: each vertex leans by the square of its height above the mesh's base ("_Sway"
// metres at one metre up), in a slow wave that rolls across the world.
const char* kSurfaceVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
uniform mat3 uNormalMatrix;
uniform mat4 uLightSpace;
uniform vec4 _MainTex_ST;
#ifdef SWAY
uniform float _Sway;
uniform float uTime;
#endif
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
out vec4 vLightPos;
out float vDepth;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
#ifdef SWAY
    float phase = uTime * 1.6 + dot(world.xz, vec2(0.31, 0.17));
    float lean = _Sway * max(aPosition.y, 0.0) * max(aPosition.y, 0.0);
    world.xz += vec2(sin(phase), 0.5 * sin(phase * 0.7 + 1.3)) * lean;
#endif
    vec4 view = uView * world;
    vNormal = uNormalMatrix * aNormal;
    vUV = aUV * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = aColor;
    vLightPos = uLightSpace * world;
    vDepth = -view.z;
    gl_Position = uProj * view;
}
)";
const std::string kSurfaceVertex = std::string("#version 330 core") + kSurfaceVertexBody;
const std::string kSwayVertex = std::string("#version 330 core\n#define SWAY") + kSurfaceVertexBody;

// Directional light with ambient, a filtered shadow map and fog. Like the unlit program, it has an UNTEXTURED
// variant for materials without a main texture: a CPU rasteriser pays for every texture read, even of the
// one-texel white stand-in.
const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
in vec4 vLightPos;
in float vDepth;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec4 uFogColor;
uniform vec4 uFogParams;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowTexel;
out vec4 fragColor;

float Lit(vec3 n) {
    if (uShadowStrength <= 0.0) return 1.0;
    vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
    float bias = max(0.0025 * (1.0 - dot(n, -uLightDir)), 0.0008);
    // Two filtered taps on the diagonal, half a texel either side: a soft edge over 3 x 3 texels for half
    // the reads of a full square.
    vec2 offset = vec2(0.5 * uShadowTexel);
    float sum = texture(uShadowMap, vec3(p.xy - offset, p.z - bias)) + texture(uShadowMap, vec3(p.xy + offset, p.z - bias));
    return 1.0 - uShadowStrength * (1.0 - sum * 0.5);
}

vec3 Fog(vec3 c) {
    int mode = int(uFogParams.x + 0.5);
    if (mode == 0) return c;
    float f;
    if (mode == 1) f = clamp((uFogParams.z - vDepth) / max(uFogParams.z - uFogParams.y, 0.001), 0.0, 1.0);
    else if (mode == 2) f = exp(-uFogParams.w * vDepth);
    else f = exp(-pow(uFogParams.w * vDepth, 2.0));
    return mix(uFogColor.rgb, c, f);
}

void main() {
#ifdef UNTEXTURED
    vec4 albedo = _Color * vColor;
#else
    vec4 albedo = texture(_MainTex, vUV) * _Color * vColor;
#endif
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, -uLightDir), 0.0);
    vec3 c = albedo.rgb * (uAmbient + uLightColor * diffuse * Lit(n));
    fragColor = vec4(Fog(c), albedo.a);
}
)";

const char* kUnlitFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform vec4 _Color;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
#ifdef UNTEXTURED
    fragColor = _Color * vColor;
#else
    fragColor = texture(_MainTex, vUV) * _Color * vColor;
#endif
}
)";

// Full-screen triangle; the view ray of each pixel comes from the inverse view-projection.
const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInvViewProj;
out vec3 vDir;
void main() {
    vec2 q = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vec4 a = uInvViewProj * vec4(q, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(q, 1.0, 1.0);
    vDir = b.xyz / b.w - a.xyz / a.w;
    gl_Position = vec4(q, 1.0, 1.0); // on the far plane: drawn only where nothing else is
}
)";

// Gradient sky with the sun's disc and glow; the clouded variant adds soft clouds drifting with uTime (a program
// of its own, so the plain sky pays nothing for them).
const char* kSkyHead = R"(#version 330 core
in vec3 vDir;
uniform vec4 _TopColor;
uniform vec4 _HorizonColor;
uniform vec4 _BottomColor;
uniform float _Exponent;
uniform vec3 uLightDir;
uniform vec3 uSunColor;
uniform vec4 uCloudColor;
uniform float uTime;
out vec4 fragColor;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), f.x), f.y);
}

void main() {
    vec3 d = normalize(vDir);
    float h = d.y;
    vec3 c = h >= 0.0 ? mix(_HorizonColor.rgb, _TopColor.rgb, pow(h, max(_Exponent, 0.01)))
                      : mix(_HorizonColor.rgb, _BottomColor.rgb, pow(-h, 0.4));
    float toSun = max(dot(d, -uLightDir), 0.0);
    c += uSunColor * (pow(toSun, 24.0) * 0.25 + smoothstep(0.9993, 0.9996, toSun) * 0.9);
    if ()";
const char* kSkyTail = R"( && h > 0.02) {
        // Clouds on a flat layer overhead, thinning towards the horizon.
        vec2 p = d.xz / (h + 0.08) * 1.6 + vec2(uTime * 0.012, uTime * 0.004);
        float n = Noise(p) * 0.65 + Noise(p * 2.7 + 3.1) * 0.35;
        float cover = smoothstep(0.52, 0.78, n) * smoothstep(0.02, 0.25, h);
        c = mix(c, uCloudColor.rgb, cover * 0.85);
    }
    fragColor = vec4(c, 1.0);
}
)";

// The two skies differ only in whether the cloud layer is on.
std::string SkyFragment(bool clouds) { return std::string(kSkyHead) + (clouds ? "true" : "false") + kSkyTail; }

std::deque<ShaderSource>& Catalog() {
    static std::deque<ShaderSource> c = {
        {Shader::kStandard, kSurfaceVertex.c_str(), kLitFragment, true, false},
        {Shader::kTransparent, kSurfaceVertex.c_str(), kLitFragment, true, true},
        {Shader::kSway, kSwayVertex.c_str(), kLitFragment, true, false},
        {Shader::kUnlit, kSurfaceVertex.c_str(), kUnlitFragment, false, false},
        {Shader::kSkyGradient, kSkyVertex, SkyFragment(false), false, false},
        {Shader::kSkyClouds, kSkyVertex, SkyFragment(true), false, false},
        EffectShaders::MirrorWater(),
        EffectShaders::Glitch(),
    };
    return c;
}

} // namespace

const ShaderSource* ShaderCatalog::Find(std::string_view name) {
    for (const ShaderSource& s : Catalog())
        if (s.name == name) return &s;
    return nullptr;
}

void ShaderCatalog::Add(ShaderSource source) {
    auto& c = Catalog();
    auto it = std::find_if(c.begin(), c.end(), [&](const ShaderSource& s) { return s.name == source.name; });
    if (it != c.end()) *it = std::move(source);
    else c.push_back(std::move(source));
}

std::vector<std::string> ShaderCatalog::Names() {
    std::vector<std::string> out;
    for (const ShaderSource& s : Catalog()) out.push_back(s.name);
    return out;
}

} // namespace tf
