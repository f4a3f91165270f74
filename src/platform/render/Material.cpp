/*
 * Keeps property values in one map per value type, keyed by the integer id that
 * Shader::PropertyToID gives for a name. Setters store under that id, and getters go through
 * Lookup, which hands back a default when nothing was set. Tiling and offset share one Vector4 per
 * texture. Blending and drawing order are worked out on each call, the material's own settings
 * before the shader's.
 */
#include "platform/render/Material.h"

#include "platform/render/ShaderCatalog.h"

namespace tf {
namespace {
template <class Map, class T>
T Lookup(const Map& map, int id, T fallback) {
    // find leaves the map as it was, so reading an unset property does not make HasProperty report
    // it.
    auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}
const int kColorId = Shader::PropertyToID("_Color");
const int kMainTexId = Shader::PropertyToID("_MainTex");
} // namespace

Material::Material(std::shared_ptr<Shader> shader)
    : shader_(shader ? std::move(shader) : Shader::Find(Shader::kStandard)) {}

Material::Material(const Color& c) : Material() { SetColor(c); }

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (shader) shader_ = std::move(shader);
}

bool Material::transparent() const {
    if (renderMode == RenderMode::Transparent) return true;
    // A shader name the catalog does not know counts as opaque.
    const ShaderSource* src = shader_ ? ShaderCatalog::Find(shader_->name()) : nullptr;
    return src && src->transparent;
}

int Material::renderQueue() const {
    // Any negative queue means automatic, so SetRenderQueue(-1) returns to the 2000 or 3000
    // default.
    if (renderQueue_ >= 0) return renderQueue_;
    return transparent() ? kTransparentQueue : kGeometryQueue;
}

float Material::GetFloat(int id) const { return Lookup(floats_, id, 0.f); }

Color Material::GetColor(std::string_view property) const {
    const int id = Shader::PropertyToID(property);
    return Lookup(colors_, id, id == kColorId ? Color::white() : Color{0, 0, 0, 0});
}

Vector4 Material::GetVector(std::string_view property) const {
    return Lookup(vectors_, Shader::PropertyToID(property), Vector4{});
}

Matrix4x4 Material::GetMatrix(std::string_view property) const {
    return Lookup(matrices_, Shader::PropertyToID(property), Matrix4x4::identity());
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> t) {
    textures_[Shader::PropertyToID(property)] = std::move(t);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    return Lookup(textures_, Shader::PropertyToID(property), std::shared_ptr<Texture>{});
}

Vector4 Material::TextureST(int id) const { return Lookup(textureST_, id, Vector4{1, 1, 0, 0}); }

void Material::SetTextureScale(std::string_view property, const Vector2& s) {
    const int id = Shader::PropertyToID(property);
    // Starts from the stored pair so the offset survives: unset (1, 1, 0, 0) with scale (2, 3)
    // becomes (2, 3, 0, 0).
    Vector4 st = TextureST(id);
    textureST_[id] = {s.x, s.y, st.z, st.w};
}

void Material::SetTextureOffset(std::string_view property, const Vector2& o) {
    const int id = Shader::PropertyToID(property);
    Vector4 st = TextureST(id);
    textureST_[id] = {st.x, st.y, o.x, o.y};
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    Vector4 st = TextureST(Shader::PropertyToID(property));
    return {st.x, st.y};
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    Vector4 st = TextureST(Shader::PropertyToID(property));
    return {st.z, st.w};
}

bool Material::HasProperty(std::string_view property) const {
    const int id = Shader::PropertyToID(property);
    // The two built-in names count even when unset; others count once a key exists, even for a
    // texture set to nullptr.
    return id == kColorId || id == kMainTexId || floats_.count(id) || colors_.count(id) || vectors_.count(id) ||
           matrices_.count(id) || textures_.count(id) || textureST_.count(id);
}

} // namespace tf
