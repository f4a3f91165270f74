// The cameras and effects where the game's scenes use them: the pond and the nitro boost of the gameplay
// scene, the orbiting showroom and the turntables of the vehicle and machine choice.
#include "camera/CamRotate.h"
#include "camera/CameraRotate.h"
#include "camera/CameraShake.h"
#include "camera/MirrorReflection.h"

#include "common/EngineFixture.h"
#include "content/CameraShot.h"
#include "content/GameScenes.h"
#include "core/PrefsManager.h"
#include "frontend/DogSelectionManager.h"
#include "mission/UIManagerObject.h"
#include "platform/packages/DriveButton.h"
#include "platform/packages/DriveControls.h"
#include "platform/packages/VehicleController.h"
#include "platform/packages/VehicleFollowCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/RawImage.h"

#include <algorithm>

namespace tf::test {
namespace {

// Level 1 of the gameplay scene, past its statement.
class GameplaySceneCameras : public EngineFixture {
protected:
    // The level and mode go into the store before the scene loads, because the scene starts from
    // them. The fly-by is skipped and the statement closed afterwards, in the order a player would
    // pass them, and the last frame lets the closing take effect.
    void SetUp() override {
        content::RegisterGameScenes(engine->scenes());
        engine->store().SetInt(PrefsManager::level, 1);
        engine->store().SetString(PrefsManager::gameMode, "challange");
        engine->LoadScene(2);
        Step(2);
        SkipFlyBy();
        UIManagerObject::instance->DisableObjectivePanel(); // the player continues past the statement
        Step();
    }
};
class CameraShakeGameplayTest : public GameplaySceneCameras {};
class MirrorReflectionGameplayTest : public GameplaySceneCameras {
protected:
    void SetUp() override {
        // Switched on ahead of the base setup, which loads the scene, so the pond already finds it
        // set in its first frame.
        MirrorReflection::followWhenHeadless = true;
        GameplaySceneCameras::SetUp();
    }
};
class CamWayPointGameplayTest : public GameplaySceneCameras {};

// Follows one boost from rest to full and back: the effect is off, a held button turns it on and
// moves the camera out, and letting go brings both back.
TEST_F(CameraShakeGameplayTest, FiringTheNitroPullsTheVehicleCameraBack) {
    auto* follow = engine->Find("MainCamera")->GetComponent<VehicleFollowCamera>();
    ASSERT_NE(follow, nullptr);
    // The search includes inactive objects, so the effect is found however the scene leaves it
    // before the first boost.
    auto* boost = follow->gameObject()->GetComponentInChildren<CameraShake>(true);
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->followCamera.get(), follow);
    EXPECT_FALSE(boost->enabled());
    // The scene's own follow distance leaves the boost room to pull the camera back.
    EXPECT_LT(follow->distance, CameraShake::kFarDistance - 1.f);
    ASSERT_TRUE(StepUntilShown("DriveControls")) << "the controls come after the opening shot";
    Step(); // the nitro bar empties the tank as it first shows

    VehicleController* vehicle = engine->FindObjectOfType<VehicleController>();
    ASSERT_NE(vehicle, nullptr);
    // Filled only after the bar has appeared, since that first showing would wipe out an earlier
    // fill.
    vehicle->SetNitro(100.f);
    // The button is held by its flag and not by a pointer, so it stays down through all the frames
    // of the wait.
    DriveControls::Find(*engine)->nitro->pressed = true;
    StepSeconds(1.2f);
    EXPECT_TRUE(boost->enabled());
    EXPECT_TRUE(boost->airEffect->activeSelf());
    // The resting distance is about 6, as the check after the release shows, so 8 is well clear of
    // drift in the follow camera.
    EXPECT_GT(follow->distance, 8.f);
    DriveControls::Find(*engine)->nitro->pressed = false;
    // The way back is gradual, so the wait is longer than the boost itself, and the distance may
    // end anywhere from 5.85 to 6.15.
    StepSeconds(5.f);
    EXPECT_FALSE(boost->enabled());
    EXPECT_NEAR(follow->distance, 6.f, 0.15f);
}

// Checks the links between the main camera, the reflection camera, the texture and the water
// surface; no picture is compared.
TEST_F(MirrorReflectionGameplayTest, ThePondOfTheLevelReflectsTheMainCamera) {
    std::vector<MirrorReflection*> mirrors = engine->FindObjectsOfType<MirrorReflection>();
    ASSERT_EQ(mirrors.size(), 1u) << "only the running level's pond";
    MirrorReflection* pond = mirrors[0];
    EXPECT_EQ(pond->gameObject()->layer(), MirrorReflection::kWaterLayer);
    EXPECT_EQ(pond->cam.get(), Camera::main());
    ASSERT_NE(pond->reflectionCamera(), nullptr);
    // The texture is shared by the class, and the material must hold that same object, or the
    // water would show something else.
    EXPECT_EQ(pond->oceanMaterial->GetTexture("_ReflectionTex"), MirrorReflection::reflectionTexture());
    // The surface must use this very material and not a copy, because the reflection is set on the
    // material the script holds.
    EXPECT_EQ(pond->GetComponent<MeshRenderer>()->sharedMaterial(), pond->oceanMaterial);
}

TEST_F(CamWayPointGameplayTest, TheIntroShotClosesInAndItsEndShowsTheHud) {
    SceneObject* intro = engine->Find("IntroCamera");
    ASSERT_NE(intro, nullptr);
    auto* shot = intro->GetComponent<content::CameraShot>();
    ASSERT_NE(shot, nullptr);
    // Measured to the shot's own focus, so the test holds wherever the level places its opening
    // view.
    const float start = Vector3::Distance(intro->transform().position(), shot->focus);
    EXPECT_FALSE(UIManagerObject::instance->driveControlsCanvas->activeSelf()) << "no driving under the shot";
    // The waits bracket the end of the shot: after 1.2 s it is still running with the controls
    // hidden, and after 2.6 s in all it is over.
    StepSeconds(1.2f);
    EXPECT_LT(Vector3::Distance(intro->transform().position(), shot->focus), start - 2.f);
    EXPECT_FALSE(UIManagerObject::instance->driveControlsCanvas->activeSelf());
    StepSeconds(1.4f);
    // Hiding the camera and showing the controls belong together; one without the other would
    // leave the player with no view or no way to drive.
    EXPECT_FALSE(intro->activeSelf());
    EXPECT_TRUE(UIManagerObject::instance->driveControlsCanvas->activeSelf());
}

class CameraRotateShowroomTest : public EngineFixture {
protected:
    void SetUp() override {
        content::RegisterGameScenes(engine->scenes());
        engine->LoadScene(1);
        Step();
        vehicles = DogSelectionManager::instance.get();
        ASSERT_NE(vehicles, nullptr);
    }
    // The camera of the view in panel, and the picture it draws into.
    static Camera* ViewCamera(SceneObject* panel) { return panel->GetComponentInChildren<Camera>(true); }

    DogSelectionManager* vehicles = nullptr;
};

TEST_F(CameraRotateShowroomTest, EveryModelPictureShowsItsOwnCameraView) {
    std::vector<SceneObject*> panels;
    // A panel can stand in more than one list and an entry can be empty, so nulls are skipped and
    // repeats dropped before counting.
    for (const auto& list : {vehicles->selectedDogArray, vehicles->TractorForLevels, vehicles->LevelsMachines})
        for (const Ref<SceneObject>& p : list)
            if (p && std::find(panels.begin(), panels.end(), p.get()) == panels.end()) panels.push_back(p.get());
    ASSERT_EQ(panels.size(), 10u); // two garage vehicles, two tractors, six machines
    for (SceneObject* panel : panels) {
        Camera* camera = ViewCamera(panel);
        ASSERT_NE(camera, nullptr) << panel->name;
        auto* picture = panel->GetComponentInChildren<ui::RawImage>(true);
        ASSERT_NE(picture, nullptr) << panel->name;
        // Compares the objects themselves: a picture tied to another panel's texture would show
        // the wrong model.
        EXPECT_EQ(picture->texture, camera->targetTexture) << panel->name;
        // The picture must not take pointer input meant for what lies around or behind it.
        EXPECT_FALSE(picture->raycastTarget);
        // A hidden panel hides its camera, so only the shown screens draw.
        EXPECT_EQ(camera->gameObject()->activeInHierarchy(), panel->activeInHierarchy()) << panel->name;
    }
}

TEST_F(CameraRotateShowroomTest, TheGarageCameraOrbitsAndTheMachineModelsTurn) {
    SceneObject* garage = vehicles->selectedDogArray[0].get();
    auto* orbit = ViewCamera(garage)->GetComponent<CameraRotate>();
    ASSERT_NE(orbit, nullptr);
    auto* turn = vehicles->TractorForLevels[0]->GetComponentInChildren<CamRotate>(true);
    ASSERT_NE(turn, nullptr);
    ASSERT_NE(turn->target.get(), nullptr);

    // The canvas and the panel both have to be active, since a camera under a hidden parent
    // doesn't run its scripts.
    vehicles->dogSelectionCanvas->SetActive(true);
    garage->SetActive(true);
    // One frame lets the orbit settle after being shown, before its yaw is taken as the starting
    // value.
    Step();
    const float yaw = orbit->xDeg;
    // Sixty frames of 0.02 s make 1.2 s, and the idle turn begins after 50 of them.
    Step(60); // left alone past a second, the orbit turns by itself
    EXPECT_GT(orbit->xDeg, yaw);
    const Vector3 centre = orbit->targetObject->transform().position();
    EXPECT_NEAR(Vector3::Distance(orbit->transform().position(), centre), orbit->currentDistance, 1e-3f);

    // The parent is hidden separately, and activating only the panel would leave it inactive in
    // the hierarchy.
    vehicles->MachineSelectionPanel->transform().parent()->gameObject()->SetActive(true);
    vehicles->MachineSelectionPanel->SetActive(true);
    vehicles->TractorForLevels[0]->SetActive(true);
    const Quaternion before = turn->target->transform().rotation();
    Step(25);
    // Half a second gives 12.5 degrees, so the scene's turntable runs at 25 degrees a second. The
    // tolerance equals one frame's turn.
    EXPECT_NEAR(Quaternion::Angle(turn->target->transform().rotation(), before), 12.5f, 0.5f);
}

} // namespace
} // namespace tf::test
