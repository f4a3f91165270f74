#pragma once
// GlProgram: a linked GLSL program with cached uniform locations (by name and by material property id).
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tf::gl {

class GlProgram {
public:
    // Compiles and links; nullptr and a log line with the compiler's message on failure.
    static std::unique_ptr<GlProgram> Build(const std::string& name, const std::string& vertex,
                                            const std::string& fragment);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    unsigned id() const { return id_; }
    // -1 when the program has no such uniform.
    int Uniform(const char* name);
    int PropertyUniform(int propertyId);

    void Set(int location, float v) const;
    void Set(int location, int v) const;
    void Set(int location, const Vector2& v) const;
    void Set(int location, const Vector3& v) const;
    void Set(int location, const Vector4& v) const;
    void Set(int location, const Color& c) const;
    void Set(int location, const Matrix4x4& m) const;
    // Upper-left 3x3 of m.
    void SetMatrix3(int location, const Matrix4x4& m) const;

private:
    explicit GlProgram(unsigned id) : id_(id) {}
    unsigned id_;
    // Looked up by name without building a string each time.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> byName_;
    std::vector<int> byProperty_; // -2: not looked up yet
};

} // namespace tf::gl
