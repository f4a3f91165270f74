/*
 * Checks which cameras are drawn, and in what order, for a given set. Cameras that draw into a
 * texture come first and are kept whatever else is in the set; window cameras follow by rising
 * depth. A window camera that fills the whole window with sky or colour removes the window cameras
 * below it. The tests build real cameras in an engine and compare the names of the result, so that
 * order and selection are checked together.
 */
#include "platform/render/CameraOrder.h"
#include "common/EngineFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"

namespace tf {
namespace {

class CameraOrderTest : public test::EngineFixture {
protected:
    Camera* MakeCamera(const std::string& name, float depth) {
        auto* c = engine->CreateObject(name)->AddComponent<Camera>();
        c->depth = depth;
        return c;
    }
    // Turns the pointers into names, so a failed comparison shows which camera is missing or out
    // of place.
    static std::vector<std::string> Names(const std::vector<Camera*>& cameras) {
        std::vector<std::string> out;
        for (const Camera* c : cameras) out.push_back(c->gameObject()->name);
        return out;
    }
};

TEST_F(CameraOrderTest, TexturesFirstThenByDepthAndAWholeWindowCameraHidesThoseUnderIt) {
    Camera* top = MakeCamera("FlyBy", 3.f);
    Camera* intro = MakeCamera("Intro", 1.f);
    Camera* main = MakeCamera("Main", 0.f);
    Camera* mirror = MakeCamera("Mirror", -1.f);
    mirror->targetTexture = std::make_shared<RenderTexture>(64, 64);
    // FlyBy, with the highest depth and its default settings, covers Intro and Main. Mirror lies
    // lower still but draws elsewhere, so it stays.
    EXPECT_EQ(Names(CamerasToDraw({top, intro, main, mirror})), (std::vector<std::string>{"Mirror", "FlyBy"}));

    // What the top camera leaves to show through keeps the cameras under it (the intro's depth clear lets the
    // main camera show through it).
    intro->clearFlags = CameraClearFlags::Depth;
    struct Case {
        const char* what;
        CameraClearFlags clear;
        ViewportRect rect;
        std::vector<std::string> drawn;
    } cases[] = {
        {"sky over the whole window", CameraClearFlags::Skybox, {}, {"Mirror", "FlyBy"}},
        {"colour over the whole window", CameraClearFlags::SolidColor, {}, {"Mirror", "FlyBy"}},
        {"depth only", CameraClearFlags::Depth, {}, {"Mirror", "Main", "Intro", "FlyBy"}},
        {"nothing cleared", CameraClearFlags::Nothing, {}, {"Mirror", "Main", "Intro", "FlyBy"}},
        {"a corner of the window",
         CameraClearFlags::Skybox,
         {0.7f, 0.7f, 0.3f, 0.3f},
         {"Mirror", "Main", "Intro", "FlyBy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same cameras serve all cases, so both settings are written each time and nothing
        // carries over from the case before.
        top->clearFlags = c.clear;
        top->rect = c.rect;
        EXPECT_EQ(Names(CamerasToDraw({top, intro, main, mirror})), c.drawn);
    }
}

TEST_F(CameraOrderTest, RenderTextureCamerasAreNeverHidden) {
    Camera* screen = MakeCamera("Screen", 0.f);
    // Its depth of 5 would place it after Screen and on top of it. Having a texture, it is drawn
    // first instead and hides nothing in the window.
    Camera* picture = MakeCamera("Picture", 5.f);
    picture->targetTexture = std::make_shared<RenderTexture>(64, 64);
    EXPECT_EQ(Names(CamerasToDraw({screen, picture})), (std::vector<std::string>{"Picture", "Screen"}));
    EXPECT_TRUE(CamerasToDraw({}).empty());
}

} // namespace
} // namespace tf
