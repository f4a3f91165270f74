/*
 * Draws the scene with OpenGL, one camera at a time. BeginFrame comes first in a frame: it gathers
 * the drawable renderers, picks the sun and fills the shadow map, and DrawCamera then reads all
 * three. DrawCamera culls and sorts the gathered list, gets a compiled program for each item, and
 * has Prepare load what the camera's draws share and ApplyMaterial what the material adds. Blit
 * draws a full-target pass through the same programs but needs no gathered list. A live GL context
 * is needed throughout.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/render/ShaderCatalog.h"
#include "platform/render/Skybox.h"
#include "platform/render/ViewVolume.h"
#include "platform/render/detail/GlContext.h"
#include "platform/render/detail/GlMesh.h"
#include "platform/render/detail/GlProgram.h"
#include "platform/render/detail/GlTexture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tf::gl {
namespace {
// Program points the _MainTex and uShadowMap samplers at the first two units once, so textures
// must be bound to match. ApplyMaterial hands out the units from 2 upward.
constexpr int kMainTextureUnit = 0;
constexpr int kShadowUnit = 1;
constexpr int kFirstExtraUnit = 2;
const int kColorId = Shader::PropertyToID("_Color");
const int kMainTexId = Shader::PropertyToID("_MainTex");
// A fragment source has to mention this word before an untextured variant of it is built. The key
// suffix keeps the two variants apart in programs_ and failed_.
constexpr const char* kUntexturedDefine = "UNTEXTURED";
constexpr const char* kUntexturedKey = "#untextured";

// A slot that exists but holds a null texture counts as untextured.
bool HasMainTexture(const Material& m) {
    const auto it = m.textures().find(kMainTexId);
    return it != m.textures().end() && it->second;
}

} // namespace

// What every draw of one camera shares.
struct SceneRenderer::View {
    Matrix4x4 view;
    Matrix4x4 proj;
    Vector3 position;
    float reach; // metres drawn: the far plane or the draw distance, whichever is nearer
};

SceneRenderer::SceneRenderer() {
    // One white pixel stands in wherever a texture is missing, so a shader that multiplies by its
    // texture keeps its colour.
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The core profile refuses to draw without a bound vertex array, even when the vertices come
    // from no buffer, as in DrawSky and Blit.
    glGenVertexArrays(1, &emptyVao_);
}

SceneRenderer::~SceneRenderer() {
    // The names went with the context, and GL calls without one are not allowed.
    if (!ContextAlive()) return;
    glDeleteTextures(1, &whiteTexture_);
    glDeleteVertexArrays(1, &emptyVao_);
}

// Returns the cached program, or builds it on first use. A shader that is missing or does not
// build is replaced by the standard one; when the standard one fails too the result is null, which
// also ends the recursion, so callers must check.
GlProgram* SceneRenderer::Program(const std::string& shaderName, bool untextured) {
    const std::string key = untextured ? shaderName + kUntexturedKey : shaderName;
    if (auto it = programs_.find(key); it != programs_.end()) return it->second.get();
    // Remembering the failure keeps a broken shader from being rebuilt and logged again at every
    // draw.
    if (failed_.count(key)) return shaderName == Shader::kStandard ? nullptr : Program(Shader::kStandard, untextured);
    const ShaderSource* src = ShaderCatalog::Find(shaderName);
    // Without the define in its source the variant would equal the ordinary program, so that one
    // is shared instead of compiling a second copy.
    if (untextured && (!src || src->fragment.find(kUntexturedDefine) == std::string::npos))
        return Program(shaderName, false);
    std::unique_ptr<GlProgram> program;
    if (src) {
        std::string fragment = src->fragment;
        // The define goes after the #version line, which must come first.
        if (untextured) fragment.insert(fragment.find('\n') + 1, std::string("#define ") + kUntexturedDefine + "\n");
        program = GlProgram::Build(untextured ? key : src->name, src->vertex, fragment);
    }
    if (!program) {
        if (!src) Log::Error("No program for shader " + shaderName + "; drawing it as " + Shader::kStandard);
        failed_.insert(key);
        return shaderName == Shader::kStandard ? nullptr : Program(Shader::kStandard, untextured);
    }
    // A program keeps its sampler uniforms, so setting them once is enough. This changes the
    // program in use, so callers call Use again before they draw.
    program->Use();
    program->Set(program->Uniform("_MainTex"), kMainTextureUnit);
    program->Set(program->Uniform("uShadowMap"), kShadowUnit);
    GlProgram* raw = program.get();
    programs_.emplace(key, std::move(program));
    return raw;
}

// The list holds plain pointers, so the renderers must stay alive until the frame's last
// DrawCamera. With a null shadowViewer the shadow pass is not run.
void SceneRenderer::BeginFrame(const Engine& engine, const Camera* shadowViewer) {
    drawCalls_ = 0;
    renderers_.clear();
    for (MeshRenderer* r : MeshRenderer::All(engine))
        if (r->gameObject()->activeInHierarchy() && r->mesh()) renderers_.push_back(r);
    sun_ = Light::Sun(engine);
    if (shadowViewer) {
        // The whole list goes in, not one culled to the view, because an object outside the
        // picture can still cast a shadow into it.
        shadow_.Render(*shadowViewer, sun_, QualitySettings::active(), renderers_);
        drawCalls_ += shadow_.drawCalls();
    }
}

// Falls back to the white pixel both for a null texture and for one that yields no GL name. The
// given unit stays active afterwards.
unsigned SceneRenderer::Bind(const std::shared_ptr<Texture>& tex, int unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    unsigned id = tex ? GlTexture::Get(*tex) : 0;
    if (!id) id = whiteTexture_;
    glBindTexture(GL_TEXTURE_2D, id);
    return id;
}

void SceneRenderer::Prepare(GlProgram& program, const View& view) {
    program.Use();
    // Uniforms stay in the program, so one load per program and camera will do; DrawCamera empties
    // prepared_ for each camera. Use comes before this test because ApplyMaterial sets uniforms on
    // the program in use.
    if (!prepared_.insert(&program).second) return;
    const RenderSettings& rs = RenderSettings::current();
    program.Set(program.Uniform("uView"), view.view);
    program.Set(program.Uniform("uProj"), view.proj);
    program.Set(program.Uniform("uCameraPos"), view.position);
    // Without a sun the light points down with a black colour, so the shader still gets a valid
    // direction but no light.
    const Vector3 dir = sun_ ? sun_->direction().normalized() : Vector3::down();
    const float k = sun_ ? sun_->intensity : 0.f;
    const Color lc = sun_ ? sun_->color : Color::black();
    program.Set(program.Uniform("uLightDir"), dir);
    program.Set(program.Uniform("uLightColor"), Vector3{lc.r * k, lc.g * k, lc.b * k});
    program.Set(program.Uniform("uAmbient"), Vector3{rs.ambientLight.r, rs.ambientLight.g, rs.ambientLight.b});
    const float fogMode =
        !rs.fog ? 0.f : (rs.fogMode == FogMode::Linear ? 1.f : (rs.fogMode == FogMode::Exponential ? 2.f : 3.f));
    program.Set(program.Uniform("uFogColor"), rs.fogColor);
    // Fog is pulled in to the distance drawn, so linear fog is full where objects get cut off.
    // With a start of 200, an end of 300 and a reach of 100, the end becomes 100 and the start 50.
    const float fogEnd = std::min(rs.fogEndDistance, view.reach);
    const float fogStart = std::min(rs.fogStartDistance, fogEnd * 0.5f);
    program.Set(program.Uniform("uFogParams"), Vector4{fogMode, fogStart, fogEnd, rs.fogDensity});
    const bool shadows = shadow_.active() && sun_;
    // Only a starting value: DrawCamera sets the strength again for each item.
    program.Set(program.Uniform("uShadowStrength"), shadows ? std::clamp(sun_->shadowStrength, 0.f, 1.f) : 0.f);
    program.Set(program.Uniform("uShadowTexel"), shadow_.texel());
    program.Set(program.Uniform("uLightSpace"), shadow_.lightSpace());
    program.Set(program.Uniform("uTime"), static_cast<float>(Time::time()));
}

// Expects the program to be in use already.
void SceneRenderer::ApplyMaterial(GlProgram& program, const Material& m) {
    program.Set(program.PropertyUniform(kColorId), m.color());
    Bind(m.mainTexture(), kMainTextureUnit);
    program.Set(program.Uniform("_MainTex_ST"), m.TextureST(kMainTexId));
    int unit = kFirstExtraUnit;
    for (const auto& [id, tex] : m.textures()) {
        if (id == kMainTexId) continue;
        const int location = program.PropertyUniform(id);
        // A texture the program has no uniform for takes up no unit.
        if (location < 0) continue;
        Bind(tex, unit);
        // The sampler's value is the unit number, so three extra textures get 2, 3 and 4.
        program.Set(location, unit++);
        program.Set(program.Uniform((Shader::PropertyName(id) + "_ST").c_str()), m.TextureST(id));
    }
    for (const auto& [id, v] : m.floats()) program.Set(program.PropertyUniform(id), v);
    for (const auto& [id, v] : m.vectors()) program.Set(program.PropertyUniform(id), v);
    for (const auto& [id, v] : m.matrices()) program.Set(program.PropertyUniform(id), v);
    for (const auto& [id, v] : m.colors())
        if (id != kColorId) program.Set(program.PropertyUniform(id), v);
    program.Set(program.Uniform("uLOD"), m.shader() ? m.shader()->maximumLOD : Shader::kUnlimitedLOD);
}

// The camera's own enabled Skybox wins over the scene's sky material, and the built-in gradient
// comes last. Prepare is not used here, so the light, time and matrix uniforms are set directly.
void SceneRenderer::DrawSky(Camera& camera, const View& view) {
    std::shared_ptr<Material> material;
    if (auto* box = camera.GetComponent<Skybox>(); box && box->enabled() && box->material) material = box->material;
    if (!material) material = RenderSettings::current().skybox;
    // Only sky programs can draw the sky; another material there falls back to the gradient.
    if (material && (!material->shader() || !material->shader()->name().starts_with("Skybox/"))) material.reset();
    const RenderSettings& settings = RenderSettings::current();
    const char* gradient =
        settings.clouds && QualitySettings::current().skyClouds ? Shader::kSkyClouds : Shader::kSkyGradient;
    GlProgram* program = Program(material && material->shader() ? material->shader()->name() : gradient);
    if (!program) return;
    program->Use();
    if (material) {
        ApplyMaterial(*program, *material);
    } else {
        const RenderSettings& rs = RenderSettings::current();
        program->Set(program->Uniform("_TopColor"), rs.skyTopColor);
        program->Set(program->Uniform("_HorizonColor"), rs.skyHorizonColor);
        program->Set(program->Uniform("_BottomColor"), rs.skyGroundColor);
        program->Set(program->Uniform("_Exponent"), 0.6f);
    }
    // The inverse lets a shader turn a screen position back into a view direction, as there is no
    // sky mesh.
    program->Set(program->Uniform("uInvViewProj"), (view.proj * view.view).inverse());
    program->Set(program->Uniform("uLightDir"), sun_ ? sun_->direction().normalized() : Vector3::down());
    const Color sunColor = sun_ ? sun_->color : Color::black();
    program->Set(program->Uniform("uSunColor"), Vector3{sunColor.r, sunColor.g, sunColor.b});
    program->Set(program->Uniform("uCloudColor"), settings.cloudColor);
    program->Set(program->Uniform("uTime"), static_cast<float>(Time::time()));
    glEnable(GL_DEPTH_TEST);
    // A sky placed at the far plane has depth 1, equal to the cleared depth; LEQUAL lets it pass
    // where LESS would reject it.
    glDepthFunc(GL_LEQUAL);
    // Depth writes stay off on return. DrawCamera then forgets its remembered state, so the next
    // item sets the mask again.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

void SceneRenderer::DrawCamera(Camera& camera, const DrawTarget& target, bool onScreen) {
    Camera::SetCurrent(&camera);
    // Runs before the rectangle, matrices and clear flags are read, so changes the callback makes
    // to the camera count in this very draw.
    camera.RunPreRender();

    // The camera's rectangle, from its own target's pixels to this framebuffer's.
    const ViewportRect pr = camera.pixelRect();
    // Example: with a screen 1920 wide and a framebuffer 1280 wide the factor is 2/3, so a
    // rectangle starting at 960 starts at 640 here.
    const float sx =
        static_cast<float>(target.width) /
        static_cast<float>(onScreen || !camera.targetTexture ? Screen::width() : camera.targetTexture->width());
    const float sy =
        static_cast<float>(target.height) /
        static_cast<float>(onScreen || !camera.targetTexture ? Screen::height() : camera.targetTexture->height());
    const GLint x = static_cast<GLint>(std::lround(pr.x * sx)), y = static_cast<GLint>(std::lround(pr.y * sy));
    // At least one pixel, so a very thin rectangle does not round away to nothing.
    const GLsizei w = std::max<GLsizei>(1, static_cast<GLsizei>(std::lround(pr.width * sx)));
    const GLsizei h = std::max<GLsizei>(1, static_cast<GLsizei>(std::lround(pr.height * sy)));
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(x, y, w, h);
    // The pixels drawn: the camera's rectangle, or the part of it the camera is asked to draw.
    const std::optional<ViewportRect> part = camera.drawnPart();
    if (part) {
        // Rounds edges rather than sizes, so neighbouring parts meet without a gap or overlap: in
        // a width of 101, the parts 0 to 0.5 and 0.5 to 1 both use pixel 51 as their border.
        const auto edge = [](GLint origin, GLsizei size, float at) {
            return origin + static_cast<GLint>(std::lround(std::clamp(at, 0.f, 1.f) * static_cast<float>(size)));
        };
        const GLint x0 = edge(x, w, part->x), x1 = edge(x, w, part->x + part->width);
        const GLint y0 = edge(y, h, part->y), y1 = edge(y, h, part->y + part->height);
        glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
    } else {
        glScissor(x, y, w, h);
    }
    // Must be on before the clears below: glClear ignores the viewport and is held back only by
    // the scissor rectangle.
    glEnable(GL_SCISSOR_TEST);

    View view{camera.worldToCameraMatrix(), camera.projectionMatrix(), camera.transform().position(),
              std::min(camera.farClipPlane, QualitySettings::current().drawDistance)};
    prepared_.clear();
    // The depth clear obeys this mask and would do nothing if an earlier draw had left it off.
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
    case CameraClearFlags::Skybox: // the sky is drawn after the opaque queue, where nothing covers it
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::SolidColor: {
        const Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
    }

    // Visible renderers: in the culling mask, within draw distance and inside the frustum.
    const Matrix4x4 culled = part ? ViewVolume::PartOfView(part->x, part->y, part->width, part->height) * view.proj
                                  : view.proj;
    const ViewVolume volume(culled * view.view, view.position, QualitySettings::current().drawDistance);
    struct Item {
        MeshRenderer* renderer;
        const Material* material;
        GlProgram* program;
        float distance;
    };
    std::vector<Item> items;
    // Static because the items keep a plain pointer to it.
    static const Material kDefaultMaterial;
    for (MeshRenderer* r : renderers_) {
        const int layer = r->gameObject()->layer();
        // Each layer is one bit: a mask of 9, which is 1 + 8, draws layers 0 and 3.
        if (!(camera.cullingMask & (1 << layer))) continue;
        const Bounds b = r->worldBounds();
        if (!volume.Sees(b)) continue;
        const float distance = volume.DistanceTo(b);
        const Material* m = r->sharedMaterial() ? r->sharedMaterial().get() : &kDefaultMaterial;
        GlProgram* program = Program(m->shader() ? m->shader()->name() : Shader::kStandard, !HasMainTexture(*m));
        // The program is null only when the standard shader failed as well; the object is then
        // left out.
        if (program) items.push_back({r, m, program, distance});
    }
    // The queue decides first. The sort is stable, so items at equal distance keep the order in
    // which BeginFrame gathered them.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        const int qa = a.material->renderQueue(), qb = b.material->renderQueue();
        if (qa != qb) return qa < qb;
        // Transparent far to near so they blend; opaque near to far so hidden pixels are not shaded.
        if (a.material->transparent()) return a.distance > b.distance;
        return a.distance < b.distance;
    });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Front faces are clockwise here, the opposite of OpenGL's default.
    glFrontFace(GL_CW);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    // Bound once for the whole camera: materials use unit 0 and those from 2 upward, so they leave
    // this one alone.
    glBindTexture(GL_TEXTURE_2D, shadow_.active() ? shadow_.texture() : 0);
    const Material* lastMaterial = nullptr;
    GlProgram* lastProgram = nullptr;
    // GL state as last set, so unchanged state is not sent again for every material.
    int blendState = -1, cullState = -1;
    bool skyDrawn = camera.clearFlags != CameraClearFlags::Skybox;
    for (const Item& item : items) {
        // The items are sorted by queue, so the sky goes in once, before the first transparent
        // one, which can then blend over it.
        if (!skyDrawn && item.material->renderQueue() >= Material::kTransparentQueue) {
            DrawSky(camera, view);
            skyDrawn = true;
            lastProgram = nullptr;
            lastMaterial = nullptr;
            blendState = cullState = -1; // the sky changed them
        }
        GlMesh* mesh = GlMesh::Get(*item.renderer->mesh());
        if (!mesh) continue;
        // Neighbours that share program and material skip this block and send only their own
        // matrices and shadow strength.
        if (item.program != lastProgram || item.material != lastMaterial) {
            Prepare(*item.program, view);
            ApplyMaterial(*item.program, *item.material);
            const bool blend = item.material->transparent();
            if (static_cast<int>(blend) != blendState) {
                if (blend) {
                    glEnable(GL_BLEND);
                    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                } else {
                    glDisable(GL_BLEND);
                }
                // Transparent surfaces are still hidden by nearer opaque ones but write no depth,
                // so they do not hide each other.
                glDepthMask(blend ? GL_FALSE : GL_TRUE);
                blendState = blend;
            }
            const CullMode cull = item.material->cullMode;
            // 0 culls nothing, 1 back faces, 2 front faces. Graphics::invertCulling swaps the last
            // two: Back then gives 2.
            const int cullWanted =
                cull == CullMode::Off ? 0 : (((cull == CullMode::Back) != Graphics::invertCulling) ? 1 : 2);
            if (cullWanted != cullState) {
                if (cullWanted == 0) {
                    glDisable(GL_CULL_FACE);
                } else {
                    glEnable(GL_CULL_FACE);
                    glCullFace(cullWanted == 1 ? GL_BACK : GL_FRONT);
                }
                cullState = cullWanted;
            }
            lastProgram = item.program;
            lastMaterial = item.material;
        }
        const Matrix4x4 model = item.renderer->transform().localToWorldMatrix();
        item.program->Set(item.program->Uniform("uModel"), model);
        // The inverse transpose keeps normals at right angles to a surface under uneven scale:
        // where x is stretched by 2, the normal's x is halved.
        item.program->SetMatrix3(item.program->Uniform("uNormalMatrix"), model.inverse().transpose());
        // Belongs to the renderer, not the material, so it is sent for every item; otherwise the
        // program would keep the previous item's value.
        item.program->Set(item.program->Uniform("uShadowStrength"),
                          item.renderer->receiveShadows && shadow_.active() && sun_
                              ? std::clamp(sun_->shadowStrength, 0.f, 1.f)
                              : 0.f);
        mesh->Draw();
        ++drawCalls_;
    }
    // Reached with the sky still owed when no item was in a transparent queue, or nothing was
    // visible at all.
    if (!skyDrawn) DrawSky(camera, view);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);

    // The camera is still the current one while its callback runs.
    camera.RunPostRender();
    Camera::SetCurrent(nullptr);
}

// Covers the whole target with one triangle. Scissoring is not touched here; DrawCamera leaves it
// off.
void SceneRenderer::Blit(const Material& material, const Texture& source, const DrawTarget& target) {
    const std::string name = material.shader() ? material.shader()->name() : Shader::kUnlit;
    // Checked first because Program would otherwise swap an unknown shader for the standard one.
    if (!ShaderCatalog::Find(name)) return;
    GlProgram* program = Program(name);
    if (!program) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    program->Use();
    ApplyMaterial(*program, material);
    // Comes after ApplyMaterial so that the source replaces the material's own main texture. The
    // unit is selected again because extra textures may have left another one active.
    glActiveTexture(GL_TEXTURE0 + kMainTextureUnit);
    glBindTexture(GL_TEXTURE_2D, GlTexture::Get(source));
    program->Set(program->Uniform("uTime"), static_cast<float>(Time::time()));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++drawCalls_;
}

} // namespace tf::gl
