#pragma once
// Shader: a named drawing program of the renderer, shared by the materials that use it.
#include <memory>
#include <string>
#include <string_view>

namespace tf {

class Shader {
public:
    // Built-in names.
    static constexpr const char* kStandard = "Standard";               // lit: light, ambient, fog, shadows
    static constexpr const char* kTransparent = "Transparent";         // lit, alpha blended
    static constexpr const char* kUnlit = "Unlit";                     // colour x texture, no light
    static constexpr const char* kSway = "Nature/Sway";                // lit, leaning in the wind by "_Sway"
    static constexpr const char* kSkyGradient = "Skybox/Gradient";     // sky from three colours
    static constexpr const char* kSkyClouds = "Skybox/GradientClouds"; // the same with drifting clouds

    // The one shader with this name (shared, so its level of detail applies to all its materials);
    // nullptr and a log line when the renderer has no such program.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Puts every shader's level of detail back to unlimited.
    static void ResetAll();

    // Property ids: the same number for the same name, for the life of the process.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    const std::string& name() const { return name_; }
    bool isSupported() const;
    // Highest level of detail the shader may use; effects pick their variant from it.
    int maximumLOD = kUnlimitedLOD;
    static constexpr int kUnlimitedLOD = 600;

    explicit Shader(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

} // namespace tf
