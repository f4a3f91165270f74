// The gameplay scene dresses the farm for the saved crop mode: its ground and track textures and the terrain
// variant of the level (field levels or water levels), and only that one.
#include "common/EngineFixture.h"
#include "content/GameScenes.h"
#include "core/PrefsManager.h"
#include "frontend/TextureManger.h"
#include "platform/net/NetModule.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <string>
#include <vector>

namespace tf::test {
namespace {

class TerrainSkins : public EngineFixture {
protected:
    // The scenes must be registered before OpenLevel() can load one by index, and the network is
    // marked unreachable so the test runs offline.
    TerrainSkins() {
        content::RegisterGameScenes(engine->scenes());
        NetModule::Of(*engine).reachable = false;
    }
    // The three prefs are saved before the load because the scene dresses itself from them as it
    // starts.
    void OpenLevel(int cropMode, int level) {
        PrefsManager::SetGameMode("challange");
        PrefsManager::SetLevelMode(cropMode);
        PrefsManager::SetCurrentLevel(level);
        engine->LoadScene(2);
        Step();
    }
    // Inactive objects are searched too. Renderers without a material are passed over, and null
    // comes back when no object of that name has one.
    std::shared_ptr<Texture> TextureOf(const char* object) {
        for (MeshRenderer* r : engine->FindObjectsOfType<MeshRenderer>(true))
            if (r->gameObject()->name == object && r->sharedMaterial()) return r->sharedMaterial()->mainTexture();
        return nullptr;
    }
};

TEST_F(TerrainSkins, EachCropModeGetsItsTexturesAndTheLevelsTerrainVariant) {
    struct Case {
        int cropMode, level;
        const char* shown;
    };
    // Wheat appears twice to cover both variants within one crop mode: level 4 shows a field,
    // level 2 water.
    const Case cases[] = {{0, 4, "WheatFieldTerrain"},
                          {1, 14, "CornWaterTerrain"},
                          {2, 24, "CottonWaterTerrain"},
                          {0, 2, "WheatWaterTerrain"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        OpenLevel(c.cropMode, c.level);
        auto* skin = engine->FindObjectOfType<TextureManger>();
        ASSERT_NE(skin, nullptr);
        // The crop mode indexes this list, so its size is asserted before the lookup.
        ASSERT_EQ(skin->Allleveltexture.size(), 3u);
        const LevelTexture& set = skin->Allleveltexture[static_cast<size_t>(c.cropMode)];
        // TextureOf() returns null when it finds nothing, so a null rock texture would match a
        // missing ground.
        ASSERT_NE(set.rock, nullptr);
        EXPECT_EQ(TextureOf("Ground"), set.rock);
        EXPECT_EQ(TextureOf("Track"), set.path);
        // Names are gathered from the field and water lists together, so a second active variant,
        // or none, makes the comparison fail. A variant under an inactive parent does not count as
        // shown.
        std::vector<std::string> shown;
        for (const auto* list : {&skin->Terrian1, &skin->WaterLevel})
            for (const Ref<SceneObject>& v : *list)
                if (v && v->activeInHierarchy()) shown.push_back(v->name);
        EXPECT_EQ(shown, std::vector<std::string>{c.shown});
        for (size_t other = 0; other < 3; ++other)
            if (other != static_cast<size_t>(c.cropMode)) {
                // Without this, three identical sets would pass the checks above whichever crop
                // mode was applied.
                EXPECT_NE(skin->Allleveltexture[other].rock, set.rock);
            }
    }
}

} // namespace
} // namespace tf::test
