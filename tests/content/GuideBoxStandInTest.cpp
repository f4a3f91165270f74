// On the gameplay HUD the objective box carries the guide's sentence: while it is shown the guide box hides,
// so no sentence is on screen twice, and the guide comes back when the box goes.
#include "common/EngineFixture.h"
#include "content/GameScenes.h"
#include "core/PrefsManager.h"
#include "mission/LevelWiseTractors.h"
#include "platform/net/NetModule.h"
#include "platform/ui/Text.h"

#include <map>
#include <string>

namespace tf::test {
namespace {

class GuideBoxes : public EngineFixture {
protected:
    GuideBoxes() {
        content::RegisterGameScenes(engine->scenes());
        NetModule::Of(*engine).reachable = false;
        PrefsManager::SetGameMode("challange");
        PrefsManager::SetCurrentLevel(2);
        engine->LoadScene(2);
        Step();
    }
    // Sentences shown more than once on the screen at this moment.
    std::vector<std::string> Repeated() const {
        std::map<std::string, int> seen;
        for (const ui::Text* t : engine->FindObjectsOfType<ui::Text>())
            if (t->text.size() > 20) ++seen[t->text];
        std::vector<std::string> twice;
        for (const auto& [text, n] : seen)
            if (n > 1) twice.push_back(text);
        return twice;
    }
};

TEST_F(GuideBoxes, TheObjectiveBoxStandsInForTheGuideWhileItIsShown) {
    LevelWiseTractors* guide = LevelWiseTractors::instance.get();
    ASSERT_NE(guide, nullptr);
    SceneObject* guideBox = guide->Guiding->transform().parent()->gameObject();
    SceneObject* objective = guide->levelInObjective.get();
    ASSERT_NE(objective, nullptr);
    EXPECT_TRUE(guideBox->activeInHierarchy());

    // A stage is done: the next sentence goes to both, and the objective box is shown, as the zones do it.
    guide->GuidingTextReplace(1);
    objective->SetActive(true);
    EXPECT_FALSE(guideBox->activeInHierarchy());
    EXPECT_EQ(Repeated(), std::vector<std::string>{});
    EXPECT_EQ(objective->GetComponentInChildren<ui::Text>()->text, guide->Guiding->text) << "nothing is lost";

    objective->SetActive(false);
    EXPECT_TRUE(guideBox->activeInHierarchy());
}

} // namespace
} // namespace tf::test
