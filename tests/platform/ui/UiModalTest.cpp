// A shown modal dialog takes every click outside itself, on its own canvas and on the canvases below, and
// lets its own buttons and the canvases above it work.
#include "common/EngineFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace tf::ui {
namespace {

class UiModalTest : public test::EngineFixture {
protected:
    SceneObject* MakeCanvas(const char* name, int order) {
        auto* c = engine->CreateObject(name)->AddComponent<Canvas>();
        c->sortOrder = order;
        return c->gameObject();
    }
    static Button* MakeButton(SceneObject* parent, const char* name, Rect r) {
        SceneObject* o = parent->CreateChild(name);
        o->AddComponent<Image>()->SetRect(r.x, r.y, r.width, r.height);
        return o->AddComponent<Button>();
    }
    // Asks across all canvases of the engine, since a modal dialog has to block the ones below its
    // own as well.
    Button* HitAt(float x, float y) const { return Canvas::HitTestAll(*engine, {x, y}); }
};

TEST_F(UiModalTest, AShownDialogTakesEveryClickOutsideItselfUntilItCloses) {
    SceneObject* menu = MakeCanvas("Menu", 0);
    Button* play = MakeButton(menu, "Play", {40, 40, 200, 80});
    SceneObject* dialogs = MakeCanvas("Dialogs", 10);
    Button* under = MakeButton(dialogs, "EarlierOnTheDialogCanvas", {40, 600, 200, 80});
    SceneObject* dialog = dialogs->CreateChild("Dialog");
    auto* frame = dialog->AddComponent<Image>();
    frame->SetRect(400, 200, 480, 320);
    frame->modal = true;
    // Placed relative to the dialog at (400, 200), so on the canvas it covers 540..740 x 420..490;
    // (640, 455) is inside it, while (640, 250) meets only the frame.
    Button* ok = MakeButton(dialog, "Ok", {140, 220, 200, 70});
    // As a later sibling this button would normally win over the dialog; the modal frame must
    // block it all the same.
    Button* later = MakeButton(dialogs, "LaterOnTheDialogCanvas", {1000, 600, 200, 80});
    SceneObject* top = MakeCanvas("Toasts", 20);
    Button* above = MakeButton(top, "Above", {1000, 40, 200, 80});

    EXPECT_EQ(HitAt(100, 80), nullptr) << "a button on a lower canvas";
    EXPECT_EQ(HitAt(100, 640), nullptr) << "a button earlier on the dialog's canvas";
    EXPECT_EQ(HitAt(1100, 640), nullptr) << "a button after the dialog on its canvas";
    EXPECT_EQ(HitAt(640, 250), nullptr) << "the dialog itself is no button";
    EXPECT_EQ(HitAt(640, 455), ok);
    EXPECT_EQ(HitAt(1100, 80), above) << "a canvas above the dialog";

    // The points that gave null now reach their buttons, which shows that the dialog blocked them
    // and not a misplaced coordinate.
    dialog->SetActive(false);
    EXPECT_EQ(HitAt(100, 80), play);
    EXPECT_EQ(HitAt(100, 640), under);
    EXPECT_EQ(HitAt(1100, 640), later);

    dialog->SetActive(true);
    // The dialog object stays active here: blocking depends on the frame component being enabled,
    // not just on its object.
    frame->SetEnabled(false);
    EXPECT_EQ(HitAt(100, 80), play) << "a disabled frame blocks nothing";
}

} // namespace
} // namespace tf::ui
