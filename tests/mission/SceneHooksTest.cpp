// Small operations that scene events call: the finish effect, speed limit zones, the follow height, and the
// random terrain and sky.
#include "mission/ChangeEnviroment.h"
#include "mission/ChangeHeight.h"
#include "mission/ChangeSpeedLimit.h"
#include "mission/EnableEffect.h"

#include "common/EngineFixture.h"
#include "platform/math/Random.h"
#include "platform/packages/SmoothFollowCamera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Skybox.h"
#include "platform/render/Texture2D.h"

#include <set>

namespace tf::test {
namespace {

class EnableEffectTest : public EngineFixture {};

TEST_F(EnableEffectTest, ShowsItsEffect) {
    // The effect starts hidden, so the final check can pass only through the call on the script.
    SceneObject* effect = engine->CreateObject("Fireworks");
    effect->SetActive(false);
    auto* script = engine->CreateObject("FinishLine")->AddComponent<EnableEffect>();
    script->Effect = effect;
    script->EnableFinsihEffect();
    EXPECT_TRUE(effect->activeSelf());
}

class ChangeSpeedLimitTest : public EngineFixture {};

TEST_F(ChangeSpeedLimitTest, GivesItsLimitAndRemovesItsObjects) {
    auto* zone = engine->CreateObject("SlowZone")->AddComponent<ChangeSpeedLimit>();
    zone->limit = 20;
    EXPECT_EQ(zone->GetSpeedLimit(), 20);
    zone->HideObjects(); // an empty list does nothing
    SceneObject* cone = engine->CreateObject("Cone");
    SceneObject* barrier = engine->CreateObject("Barrier");
    zone->Objects = {cone, barrier};
    // The barrier is destroyed while the zone still lists it, and the step lets that take effect.
    // HideObjects then meets a stale entry and must still get to removing the cone.
    engine->Destroy(barrier);
    Step();
    zone->HideObjects();
    Step();
    EXPECT_EQ(engine->Find("Cone"), nullptr);
    // The zone is not in its own list, so it has to outlive the objects it removes.
    EXPECT_NE(engine->Find("SlowZone"), nullptr);
}

class ChangeHeightTest : public EngineFixture {};

TEST_F(ChangeHeightTest, SetsTheSmoothFollowCamerasHeight) {
    auto* changer = engine->CreateObject("Bridge")->AddComponent<ChangeHeight>();
    changer->changeHeight = 9;
    // Called before a camera exists: the miss must end in a log line, not a crash. The camera made
    // afterwards has to be found by the same component, so a failed lookup must not be remembered.
    changer->UpdateHeight();
    EXPECT_TRUE(Log::Contains("No smooth-follow camera to change the height of"));
    auto* cam = engine->CreateObject("TrainCamera")->AddComponent<SmoothFollowCamera>();
    changer->UpdateHeight();
    EXPECT_EQ(cam->height, 9.f);
}

class ChangeEnviromentTest : public EngineFixture {
protected:
    // Three looks of three, two and three textures, each with its sky.
    ChangeEnviroment* Build() {
        SceneObject* camera = engine->CreateObject("MainCamera");
        camera->AddComponent<Skybox>();
        SceneObject* place = engine->CreateObject("TerrainPlace");
        place->transform().SetPosition({5, -1, 7});
        // The batch lives until Build returns, so the component is activated with its lists, place
        // and camera already set.
        auto batch = engine->BatchActivation();
        auto* env = engine->CreateObject("Environment")->AddComponent<ChangeEnviroment>();
        // The middle look has two textures instead of three, so the layer count checked later
        // depends on the look picked. Two is the least that works here, because the test reads
        // Textures[1] of whichever look comes up.
        for (int set : {3, 2, 3}) {
            TerrainTexture look;
            for (int i = 0; i < set; ++i) look.Textures.push_back(std::make_shared<Texture2D>(4, 4));
            env->TerrainTextures.push_back(look);
            env->skyboxes.push_back(std::make_shared<Material>());
        }
        env->terrainTransform = place;
        env->camera = camera;
        return env;
    }
};

TEST_F(ChangeEnviromentTest, PicksOneLookAtRandomForTheTerrainAndTheSky) {
    std::set<int> picked;
    // Fixed seeds make the run repeatable, and twenty of them are enough for the three indices to
    // turn up in the set checked at the end.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        // Seeded before Build, so the pick follows from this round's seed and not from numbers
        // drawn in earlier rounds.
        Random::InitState(seed);
        ChangeEnviroment* env = Build();
        Step();
        const int r = env->selectedtexture;
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 3);
        picked.insert(r);
        const TerrainTexture& look = env->TerrainTextures[static_cast<size_t>(r)];
        EXPECT_EQ(ChangeEnviroment::Instance.get(), env);
        // Two fields differ only in one capital: selectedtexture is the index of the look,
        // selectedTexture the look's second texture. The ground material checked below takes the
        // first texture instead.
        EXPECT_EQ(env->selectedTexture, look.Textures[1]);
        EXPECT_EQ(engine->Find("MainCamera")->GetComponent<Skybox>()->material, env->skyboxes[static_cast<size_t>(r)]);

        Terrain* terrain = env->terrain.get();
        ASSERT_NE(terrain, nullptr);
        EXPECT_EQ(terrain->transform().position(), Vector3(5, -1, 7));
        ASSERT_EQ(terrain->terrainData, env->terraindata);
        ASSERT_EQ(terrain->terrainData->terrainLayers.size(), look.Textures.size());
        for (size_t i = 0; i < look.Textures.size(); ++i) {
            EXPECT_EQ(terrain->terrainData->terrainLayers[i].diffuseTexture, look.Textures[i]);
            EXPECT_EQ(terrain->terrainData->terrainLayers[i].tileSize, Vector2(700, 700));
        }
        Material* ground = terrain->GetComponent<MeshRenderer>()->sharedMaterial().get();
        EXPECT_EQ(ground->mainTexture(), look.Textures[0]);
        // The scale is 1000 / 700, about 1.43, with the same 700 as the layers' tile size.
        EXPECT_EQ(ground->mainTextureScale(), Vector2(1000.f / 700.f, 1000.f / 700.f));

        // The terrain that the component built goes too. Names repeat from round to round, so a
        // leftover MainCamera could be the one Find returns next time; the step finishes the
        // removal before Build runs again.
        for (const char* name : {"MainCamera", "TerrainPlace", "Environment", "Terrain"})
            engine->Destroy(engine->Find(name));
        Step();
    }
    EXPECT_EQ(picked.size(), 3u) << "every look comes up";
}

TEST_F(ChangeEnviromentTest, WithoutLooksItLogsAndBuildsNothing) {
    // Place and camera are left unset as well, so the empty list has to be noticed before a
    // terrain is made.
    engine->CreateObject("Environment")->AddComponent<ChangeEnviroment>();
    Step();
    EXPECT_TRUE(Log::Contains("ChangeEnviroment has no terrain textures"));
    EXPECT_EQ(engine->Find("Terrain"), nullptr);
}

} // namespace
} // namespace tf::test
