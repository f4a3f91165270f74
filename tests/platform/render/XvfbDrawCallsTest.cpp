// The renderer in this process on a private Xvfb display: what it counts as draw calls, and that objects out
// of the camera's view cost none.
#include "platform/render/XvfbServer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tf::test {
namespace {

TEST(XvfbDrawCallsTest, ObjectsOutOfViewDrawNothingAndEachDrawIsCounted) {
    XvfbServer x;
    ASSERT_TRUE(x.ok()) << x.error();
    DriverAllocationsIgnored driver;
    // The display and driver variables must be set before the render module is created, as it
    // starts up from them; the final 1 replaces values already in the environment.
    setenv("DISPLAY", x.display().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    Log::SetEcho(false);
    Engine engine(EngineConfig{{}, false});
    auto& renderer = engine.AddModule<RenderSystem>(engine);
    ASSERT_TRUE(renderer.ok());
    EXPECT_TRUE(QualitySettings::softwareRenderer()); // Mesa's rasteriser under Xvfb

    // The eye is never moved or turned, so the positions below count on a new object standing at
    // the origin and looking along +z.
    SceneObject* eye = engine.CreateObject("Eye");
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor; // no sky pass: only the boxes count
    const auto material = std::make_shared<Material>(Shader::Find(Shader::kStandard));
    // Each call makes a separate object with its own mesh filter and renderer; only the material
    // is shared.
    auto box = [&](const char* name, const Vector3& at) {
        SceneObject* o = engine.CreateObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<MeshFilter>(PrimitiveMeshes::Box());
        o->AddComponent<MeshRenderer>(material);
        return o;
    };
    box("Ahead", {0, 0, 10});
    SceneObject* behind = box("Behind", {0, 0, -10});
    box("Far right", {80, 0, 10});
    // Straight ahead and inside the view's sides, so only the draw distance can rule it out.
    box("Past the draw distance", {0, 0, QualitySettings::current().drawDistance + 50.f});

    engine.Frame(1.f / 60.f);
    // Only the box ahead is left of the four.
    EXPECT_EQ(renderer.drawCalls(), 1);
    // Moves into view beside the first box, which shows that visibility is worked out anew for
    // each frame.
    behind->transform().SetPosition({1, 0, 12});
    engine.Frame(1.f / 60.f);
    // The two boxes share a material and still count as two draws. The count covers one frame: a
    // running total would be 3.
    EXPECT_EQ(renderer.drawCalls(), 2);
    // Still in view, so the drop back to 1 comes from the object being inactive.
    behind->SetActive(false);
    engine.Frame(1.f / 60.f);
    EXPECT_EQ(renderer.drawCalls(), 1);
}

} // namespace
} // namespace tf::test
