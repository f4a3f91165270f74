// The tractor choice: both tractors turn in pictures of their own, the price and lock stand on the pro
// tractor until it is bought, and an owned tractor carries its mark.
#include "content/Economy.h"
#include "frontend/MenuSceneFixture.h"
#include "platform/ui/RawImage.h"

namespace tf::test {
namespace {

class TractorChoice : public MenuSceneFixture {
protected:
    // Policy and coins are stored before the menu opens. A failed step leaves only this helper,
    // and the test that called it carries on.
    void OpenTractorChoice(int coins) {
        PrefsManager::SetPrivacyPolicy(1);
        PrefsManager::SetCoinsValue(coins);
        OpenMenu();
        ASSERT_TRUE(Press("PlayButton"));
        ASSERT_TRUE(Press("WheatButton"));
        ASSERT_TRUE(Press("Level1Button"));
        ASSERT_TRUE(Press("LevelStartButton"));
        ASSERT_TRUE(Shown("TractorChoicePanel"));
    }
    bool MarkShown(const std::string& button) {
        SceneObject* b = Named(button);
        // The mark is looked for first beside the button, under the same parent, and then among
        // the button's own children. A missing button or mark reads as not shown.
        Transform* mark = b ? b->transform().parent()->Find("OwnedMark") : nullptr;
        if (!mark) mark = b ? b->transform().Find("OwnedMark") : nullptr;
        return mark && mark->gameObject()->activeInHierarchy();
    }
};

TEST_F(TractorChoice, BothTractorsTurnInTheirPictures) {
    // With no coins the pro tractor is still unbought, and its picture must turn all the same.
    OpenTractorChoice(0);
    for (const char* name : {"StandardTractorImage", "ProTractorImage"}) {
        SCOPED_TRACE(name);
        SceneObject* panel = Named(name);
        ASSERT_NE(panel, nullptr);
        auto* picture = panel->GetComponentInChildren<ui::RawImage>();
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(picture->texture);
        EXPECT_TRUE(picture->gameObject()->activeInHierarchy());
        Transform* model = panel->transform().Find("ShowroomSet")->Find("Model");
        const Quaternion before = model->rotation();
        StepSeconds(1.f);
        // The absolute dot product is the cosine of half the angle between the two poses, and the
        // sign drops out because q and -q are the same rotation. Below 0.9999 means a turn of more
        // than about 1.6 degrees in the second.
        EXPECT_LT(std::abs(Quaternion::Dot(before, model->rotation())), 0.9999f) << "the turntable turns";
    }
}

TEST_F(TractorChoice, PriceAndLockStandOnTheProTractorUntilItIsBought) {
    // Exactly the price, so the unlock below can be paid and the tractor starts out unowned.
    OpenTractorChoice(content::Economy::kProTractor);
    EXPECT_TRUE(MarkShown("StandardTractorButton"));
    EXPECT_FALSE(MarkShown("ProTractorButton"));
    EXPECT_TRUE(Shown("ProTractorPrice"));
    EXPECT_TRUE(Shown("ProTractorLock"));

    ASSERT_TRUE(Press("UnlockProTractorButton"));
    // One purchase has to change all of these at once: the choice button and its mark appear,
    // while the price and the lock go.
    EXPECT_TRUE(Shown("ProTractorButton"));
    EXPECT_TRUE(MarkShown("ProTractorButton"));
    EXPECT_FALSE(Shown("ProTractorPrice"));
    EXPECT_FALSE(Shown("ProTractorLock"));
    EXPECT_TRUE(Shown("ProTractorImage")) << "the bought tractor still turns in its picture";
}

} // namespace
} // namespace tf::test
