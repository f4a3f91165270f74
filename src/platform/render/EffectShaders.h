#pragma once
// EffectShaders: the programs of the game's effects: reflecting water and the full-screen glitch pass.
#include "platform/render/ShaderCatalog.h"

namespace tf {

class EffectShaders {
public:
    // Water with a planar reflection. Reads "_MainTex" (ripples: slope in red and green, brightness in blue),
    // "_Color", "_ReflectionTex", "_ProjMatrix", "_Alpha", "_ReflectionIntensity" and "_ShoreLineIntensity";
    // its level of detail picks the variant:
    // 200 and up sample the reflection, 150 and 250 blend by "_Alpha", 100 is plain opaque water.
    static constexpr const char* kMirrorWater = "FX/MirrorWater";
    // Image pass: shifts bands of the picture sideways and splits its colours, by "_GlitchAmount".
    static constexpr const char* kGlitch = "Hidden/GlitchEffect";

    static ShaderSource MirrorWater();
    static ShaderSource Glitch();
};

} // namespace tf
