/*
 * Checks how materials store and default their properties, how shaders are shared, and how mesh
 * renderers use both. The first tests need no engine, while the renderer tests build scene objects
 * in one. Properties can be reached by name or by numeric id, and both lead to the same value. A
 * renderer starts on a shared material and gets a copy of its own when material() is first called,
 * so which accessor is used decides who sees a change.
 */
#include "platform/render/Material.h"
#include "common/EngineFixture.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/RenderTexture.h"

namespace tf {
namespace {

TEST(MaterialTest, UnsetPropertiesReadTheirDefaults) {
    Material m;
    EXPECT_EQ(m.shader()->name(), Shader::kStandard);
    EXPECT_EQ(m.color(), Color::white());
    // A colour the shader does not define reads as transparent black, unlike the main colour,
    // which defaults to white.
    EXPECT_EQ(m.GetColor("_Tint"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(m.GetFloat("_Alpha"), 0.f);
    EXPECT_EQ(m.GetMatrix("_ProjMatrix"), Matrix4x4::identity());
    EXPECT_EQ(m.GetTexture("_ReflectionTex"), nullptr);
    EXPECT_EQ(m.mainTextureScale(), (Vector2{1, 1}));
    EXPECT_EQ(m.mainTextureOffset(), (Vector2{0, 0}));
    EXPECT_TRUE(m.HasProperty("_Color"));
    // GetFloat gave 0 for this name above, so a zero reading does not show that the property
    // exists. HasProperty tells the two apart.
    EXPECT_FALSE(m.HasProperty("_Alpha"));
}

TEST(MaterialTest, NamedPropertiesAreStoredByNameAndId) {
    Material m;
    m.SetFloat("_Alpha", 0.5f);
    // Written by name and read by id here, then the other way round below, so both must resolve to
    // one slot.
    EXPECT_EQ(m.GetFloat(Shader::PropertyToID("_Alpha")), 0.5f);
    m.SetFloat(Shader::PropertyToID("_GlitchAmount"), 0.1f);
    EXPECT_EQ(m.GetFloat("_GlitchAmount"), 0.1f);
    auto rt = std::make_shared<RenderTexture>(64, 64, 16);
    m.SetTexture("_ReflectionTex", rt);
    EXPECT_EQ(m.GetTexture("_ReflectionTex"), rt);
    const Matrix4x4 proj = Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
    m.SetMatrix("_ProjMatrix", proj);
    EXPECT_EQ(m.GetMatrix("_ProjMatrix"), proj);
    m.SetTextureOffset("_MainTex", {0, -5});
    m.SetMainTextureScale({4, 2});
    // The main texture's offset and scale are those of "_MainTex". Each was set through a
    // different route, and setting one must not reset the other.
    EXPECT_EQ(m.mainTextureOffset(), (Vector2{0, -5}));
    EXPECT_EQ(m.GetTextureScale("_MainTex"), (Vector2{4, 2}));
    // Setting a value is enough to make the property exist, even though the shader does not define
    // it.
    EXPECT_TRUE(m.HasProperty("_Alpha"));
    EXPECT_EQ(Shader::PropertyName(Shader::PropertyToID("_Alpha")), "_Alpha");
}

TEST(MaterialTest, QueueFollowsBlendingUnlessSet) {
    Material opaque;
    // Blending can come from the shader, as here, or from the render mode on the standard shader,
    // as in the next material. Either moves it to the transparent queue.
    Material blended(Shader::Find(Shader::kTransparent));
    Material faded;
    faded.renderMode = RenderMode::Transparent;
    EXPECT_EQ(opaque.renderQueue(), Material::kGeometryQueue);
    EXPECT_EQ(blended.renderQueue(), Material::kTransparentQueue);
    EXPECT_EQ(faded.renderQueue(), Material::kTransparentQueue);
    // An explicit queue wins over the one derived from blending.
    opaque.SetRenderQueue(2450);
    EXPECT_EQ(opaque.renderQueue(), 2450);
}

TEST(MaterialTest, ShadersAreSharedByNameAndUnknownNamesAreRefused) {
    auto a = Shader::Find(Shader::kStandard);
    auto b = Shader::Find(Shader::kStandard);
    EXPECT_EQ(a, b);
    // Both pointers lead to one shader object, so a limit set through one holds for each material
    // that uses it.
    a->maximumLOD = 150;
    EXPECT_EQ(b->maximumLOD, 150);
    Shader::ResetAll();
    // ResetAll restores the existing object rather than replacing it, so pointers taken earlier
    // see the reset value.
    EXPECT_EQ(a->maximumLOD, Shader::kUnlimitedLOD);
    EXPECT_TRUE(a->isSupported());
    Log::SetEcho(false);
    // Clearing first means the message found below was logged by the lookup that follows.
    Log::Clear();
    EXPECT_EQ(Shader::Find("Legacy/NoSuchShader"), nullptr);
    EXPECT_TRUE(Log::Contains("Shader not found: Legacy/NoSuchShader"));
    // A material asked for a missing shader keeps the standard one.
    Material m(nullptr);
    // Null is passed to both the constructor and the setter. Neither may leave the material
    // without a shader, since callers use shader() without a check.
    m.SetShader(nullptr);
    EXPECT_EQ(m.shader()->name(), Shader::kStandard);
}

class MeshRendererTest : public test::EngineFixture {};

TEST_F(MeshRendererTest, MaterialIsCopiedOnFirstUseAndLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>(Color::green());
    SceneObject* a = engine->CreateObject("A");
    SceneObject* b = engine->CreateObject("B");
    auto* ra = a->AddComponent<MeshRenderer>(shared);
    auto* rb = b->AddComponent<MeshRenderer>(shared);
    // This call makes the copy. The reference is good only until a shared material is assigned
    // again, which drops the copy.
    Material& own = ra->material();
    own.SetColor(Color::red());
    EXPECT_EQ(&ra->material(), &own); // the same copy from then on
    EXPECT_EQ(shared->color(), Color::green());
    EXPECT_EQ(rb->sharedMaterial(), shared);
    // After the copy is made, sharedMaterial() returns it too, so this renderer no longer leads
    // back to the original.
    EXPECT_EQ(ra->sharedMaterial().get(), &own);
    // Assigning a shared material again drops the copy.
    ra->SetSharedMaterial(shared);
    // The comparison is with the shared material because the old copy is gone and its address
    // could be reused. A fresh copy is made by this call.
    EXPECT_NE(&ra->material(), shared.get());
}

TEST_F(MeshRendererTest, EnabledRenderersOfActiveObjectsAreListed) {
    SceneObject* a = engine->CreateObject("A");
    a->AddComponent<MeshFilter>(PrimitiveMeshes::Box());
    auto* r = a->AddComponent<MeshRenderer>();
    EXPECT_EQ(MeshRenderer::All(*engine), (std::vector<MeshRenderer*>{r}));
    a->SetActive(false);
    EXPECT_TRUE(MeshRenderer::All(*engine).empty());
    a->SetActive(true);
    // The object is active again, so the empty list below is due to the disabled component alone.
    r->SetEnabled(false);
    EXPECT_TRUE(MeshRenderer::All(*engine).empty());
}

TEST_F(MeshRendererTest, WorldBoundsFollowTheTransform) {
    SceneObject* a = engine->CreateObject("A");
    a->AddComponent<MeshFilter>(PrimitiveMeshes::Box({2, 2, 2}));
    auto* r = a->AddComponent<MeshRenderer>();
    a->transform().SetPosition({10, 0, 0});
    a->transform().SetLocalScale({1, 3, 1});
    const Bounds b = r->worldBounds();
    EXPECT_FLOAT_EQ(b.center.x, 10.f);
    // Extents are half sizes: a box of side 2 has 1, and the scale of 3 makes it 3 in y while x
    // stays 1.
    EXPECT_FLOAT_EQ(b.extents.y, 3.f);
    EXPECT_FLOAT_EQ(b.extents.x, 1.f);
}

} // namespace
} // namespace tf
