#pragma once
// Material: how a surface is drawn: its shader, colour, main texture with tiling and offset, blending,
// and named float / colour / vector / matrix / texture properties the shader reads by name.
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tf {

// Opaque surfaces write depth; transparent ones blend by alpha and are drawn after, far to near.
enum class RenderMode { Opaque, Transparent };
// Which triangle sides are skipped.
enum class CullMode { Back, Front, Off };

class Material {
public:
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    // nullptr takes the standard lit shader.
    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    // Shorthand: a standard material of this colour.
    explicit Material(const Color& color);

    std::string name;
    RenderMode renderMode = RenderMode::Opaque;
    CullMode cullMode = CullMode::Back;

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    // nullptr keeps the current shader.
    void SetShader(std::shared_ptr<Shader> shader);
    // Blended when the material or its shader says so.
    bool transparent() const;
    // Drawing order: explicit, or 2000 for opaque and 3000 for transparent materials.
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    // "_Color" (default white) and "_MainTex" with its tiling (scale, default 1,1) and offset.
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureScale(const Vector2& s) { SetTextureScale("_MainTex", s); }
    void SetMainTextureOffset(const Vector2& o) { SetTextureOffset("_MainTex", o); }

    // Named properties, by name or by id (Shader::PropertyToID). Reading an unset property gives
    // 0, (0,0,0,0), identity or no texture; "_Color" reads white until set.
    void SetFloat(std::string_view property, float v) { SetFloat(Shader::PropertyToID(property), v); }
    void SetFloat(int id, float v) { floats_[id] = v; }
    float GetFloat(std::string_view property) const { return GetFloat(Shader::PropertyToID(property)); }
    float GetFloat(int id) const;
    void SetColor(std::string_view property, const Color& c) { colors_[Shader::PropertyToID(property)] = c; }
    Color GetColor(std::string_view property) const;
    void SetVector(std::string_view property, const Vector4& v) { vectors_[Shader::PropertyToID(property)] = v; }
    Vector4 GetVector(std::string_view property) const;
    void SetMatrix(std::string_view property, const Matrix4x4& m) { matrices_[Shader::PropertyToID(property)] = m; }
    Matrix4x4 GetMatrix(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> t);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& s);
    void SetTextureOffset(std::string_view property, const Vector2& o);
    Vector2 GetTextureScale(std::string_view property) const;
    Vector2 GetTextureOffset(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // Everything set, for the renderer (keyed by property id).
    const std::map<int, float>& floats() const { return floats_; }
    const std::map<int, Color>& colors() const { return colors_; }
    const std::map<int, Vector4>& vectors() const { return vectors_; }
    const std::map<int, Matrix4x4>& matrices() const { return matrices_; }
    const std::map<int, std::shared_ptr<Texture>>& textures() const { return textures_; }
    // Tiling and offset per texture as (scale x, scale y, offset x, offset y).
    Vector4 TextureST(int id) const;

private:
    std::shared_ptr<Shader> shader_;
    int renderQueue_ = -1;
    std::map<int, float> floats_;
    std::map<int, Color> colors_;
    std::map<int, Vector4> vectors_;
    std::map<int, Matrix4x4> matrices_;
    std::map<int, std::shared_ptr<Texture>> textures_;
    std::map<int, Vector4> textureST_;
};

} // namespace tf
