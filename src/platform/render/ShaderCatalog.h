#pragma once
// ShaderCatalog: the GLSL programs the renderer can build, by shader name.
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// One program: GLSL 330 core sources. Lit programs get the light, fog and shadow uniforms. A fragment source
// that tests UNTEXTURED also has a variant, built with it defined, for materials without a main texture.
struct ShaderSource {
    std::string name;
    std::string vertex;
    std::string fragment;
    bool lit = true;
    bool transparent = false; // draws blended, after the opaque queue
};

class ShaderCatalog {
public:
    // The program with this name, or nullptr.
    static const ShaderSource* Find(std::string_view name);
    // Adds or replaces a program (effects that bring their own shader).
    static void Add(ShaderSource source);
    static std::vector<std::string> Names();
};

} // namespace tf
