/*
 * Builds a minimal drive control by hand and checks the colour of its image as the pressed flag
 * changes. The flag is set directly, without pointer input, and a frame is run so that the glow
 * can carry it over to the image.
 */
#include "content/DriveButtonGlow.h"

#include "common/EngineFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/DriveButton.h"
#include "platform/packages/DriveControls.h"
#include "platform/ui/Image.h"

namespace tf::content {
namespace {

class DriveButtonGlowTest : public test::EngineFixture {};

// A drive control lights while it is held and goes back to its resting look when let go.
TEST_F(DriveButtonGlowTest, LightsOnlyWhileHeld) {
    SceneObject* controls = engine->CreateObject("DriveControls");
    auto* drive = controls->AddComponent<DriveControls>();
    SceneObject* object = engine->CreateObject("AccelerateButton", controls);
    auto* image = object->AddComponent<ui::Image>();
    auto* button = object->AddComponent<DriveButton>();
    drive->accelerate = button;
    auto* glow = object->AddComponent<DriveButtonGlow>();
    // Ends on false again because the return to the resting colour after a press needs its own
    // check.
    for (const bool held : {false, true, false}) {
        SCOPED_TRACE(held);
        button->pressed = held;
        Step();
        const Color want = held ? glow->held : glow->rest;
        EXPECT_FLOAT_EQ(image->color.a, want.a);
        EXPECT_FLOAT_EQ(image->color.g, want.g);
    }
}

} // namespace
} // namespace tf::content
