/*
 * Holds the GLSL text of the water and glitch effects and pairs each fragment program with its
 * vertex program. Outputs and inputs are linked by name, so a varying such as vUV must be renamed
 * on both sides together.
 */
#include "platform/render/EffectShaders.h"

#include "platform/render/FullScreenTriangle.h"

namespace tf {
namespace {

// The lengths of the model matrix's first three columns are the object's scale along each axis.
// vReflection is passed on undivided, because dividing by w per vertex would bend the reflection
// across a triangle. vSurfaceUV stays untiled so the fragment program can still find the real
// edges of the surface.
const char* kWaterVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUV;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
uniform vec4 _MainTex_ST;
uniform mat4 _ProjMatrix;
out vec2 vUV;
out vec2 vSurfaceUV;
out vec4 vReflection;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    // _ProjMatrix takes the water's scale out again, so it is given world points times that scale.
    vec3 size = vec3(length(uModel[0].xyz), length(uModel[1].xyz), length(uModel[2].xyz));
    vReflection = _ProjMatrix * vec4(world.xyz * size, 1.0);
    vUV = aUV * _MainTex_ST.xy + _MainTex_ST.zw;
    vSurfaceUV = aUV;
    vWorld = world.xyz;
    gl_Position = uProj * uView * world;
}
)";

const char* kWaterFragment = R"(#version 330 core
in vec2 vUV;
in vec2 vSurfaceUV;
in vec4 vReflection;
in vec3 vWorld;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform sampler2D _ReflectionTex;
uniform float _Alpha;
uniform float _ReflectionIntensity;
uniform float _ShoreLineIntensity;
uniform int uLOD;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
out vec4 fragColor;
void main() {
    // Ripples: red and green carry the surface's slope around 0.5, blue its brightness.
    vec4 ripple = texture(_MainTex, vUV);
    vec3 n = normalize(vec3((ripple.r - 0.5) * 0.3, 1.0, (ripple.g - 0.5) * 0.3));
    vec3 toEye = normalize(uCameraPos - vWorld);
    float diffuse = max(dot(n, -uLightDir), 0.0);
    float specular = pow(max(dot(reflect(uLightDir, n), toEye), 0.0), 64.0);
    vec3 c = _Color.rgb * (0.8 + 0.4 * ripple.b) * (uAmbient + uLightColor * diffuse) + uLightColor * specular * 0.5;
    if (uLOD >= 200) {
        vec2 uv = vReflection.xy / vReflection.w + n.xz * 0.03;
        vec3 mirrored = texture(_ReflectionTex, uv).rgb;
        c = mix(c, mirrored, clamp(_ReflectionIntensity, 0.0, 1.0));
    }
    // A light band along the edges of the surface where the water meets the shore.
    vec2 e = min(vSurfaceUV, 1.0 - vSurfaceUV);
    float shore = 1.0 - smoothstep(0.0, 0.06, min(e.x, e.y));
    c += vec3(shore * _ShoreLineIntensity * 0.1);
    float a = (uLOD % 100) >= 50 ? clamp(_Alpha, 0.0, 1.0) : 1.0;
    fragColor = vec4(c, a);
}
)";

// Splits the picture into 24 bands and draws new random values 12 times a second. A band moves
// when its hash exceeds 1 - 2 * amount: at 0.25 that is about half of them, and from 0.5 on
// practically all. The shift is at most half of amount either way. At 0 neither the shift nor the
// colour split has an effect.
const char* kGlitchFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D _MainTex;
uniform float _GlitchAmount;
uniform float uTime;
out vec4 fragColor;
float Hash(float n) { return fract(sin(n) * 43758.5453); }
void main() {
    float band = floor(vUV.y * 24.0);
    float beat = floor(uTime * 12.0);
    float amount = clamp(_GlitchAmount, 0.0, 1.0);
    bool hit = Hash(band + beat * 7.13) > 1.0 - amount * 2.0;
    vec2 uv = vec2(vUV.x + (hit ? (Hash(band * 3.1 + beat) - 0.5) * amount : 0.0), vUV.y);
    float split = amount * 0.02;
    fragColor = vec4(texture(_MainTex, uv + vec2(split, 0.0)).r, texture(_MainTex, uv).g,
                     texture(_MainTex, uv - vec2(split, 0.0)).b, 1.0);
}
)";

} // namespace

ShaderSource EffectShaders::MirrorWater() { return {kMirrorWater, kWaterVertex, kWaterFragment, true, true}; }

ShaderSource EffectShaders::Glitch() { return {kGlitch, gl::kFullScreenTriangleVertex, kGlitchFragment, false, false}; }

} // namespace tf
