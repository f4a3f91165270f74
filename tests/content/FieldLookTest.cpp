// Fields that show their state: the look each state picks for each crop, the state each level's field starts
// in and what its work leaves, and the shared meshes they are drawn with.
#include "content/FieldLook.h"

#include "common/EngineFixture.h"
#include "content/FieldLookMeshes.h"
#include "content/FieldLookTween.h"
#include "content/FieldPrefabs.h"
#include "content/LevelTable.h"
#include "content/PrefabKit.h"
#include "mission/PlowingScript.h"
#include "platform/art/Palette.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Shader.h"

#include <algorithm>
#include <set>
#include <string>

namespace tf::test {
namespace {

using content::FieldDetail;
using content::FieldRelief;
using content::FieldState;
using content::LevelCrop;
using content::LevelTask;
using P = FarmPalette;

// Checks field looks at two levels: as data, where a state and a crop pick a relief and colours,
// and as geometry, where the built mesh is searched for those colours. The comparison is exact
// because palette colours are expected to reach the vertices unchanged. The scene tests then build
// the field of a level entry and sort its patch renderers into shown and hidden. What is shown
// must match the start state and what is hidden the worked state. The loop over the levels
// destroys each root and steps once before it builds the next.
bool Same(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool MeshHas(const Mesh& mesh, const Color& c) {
    return std::any_of(mesh.colors().begin(), mesh.colors().end(), [&](const Color& v) { return Same(v, c); });
}

// Dereferences without a check, so it is for objects that are known to carry a mesh.
const Mesh& MeshOf(const SceneObject& o) { return *o.GetComponent<MeshFilter>()->mesh; }

TEST(FieldLook, EachStateAndCropPicksItsReliefColoursAndSway) {
    // Colours may repeat within a row: a plowed field has the same top and accent, and a watered
    // one the same ground and top, so such a look has two distinct colours.
    const struct {
        FieldState state;
        LevelCrop crop;
        FieldRelief relief;
        Color ground, top, accent;
        bool sways;
    } cases[] = {
        {FieldState::Scrub, LevelCrop::Wheat, FieldRelief::Flat, P::soil, P::grassShade, P::rock, false},
        {FieldState::Planed, LevelCrop::Corn, FieldRelief::Flat, P::planed, P::road, P::road, false},
        {FieldState::Plowed, LevelCrop::Wheat, FieldRelief::Furrows, P::wet, P::plowed, P::plowed, false},
        {FieldState::Sown, LevelCrop::Cotton, FieldRelief::Rows, P::plowed, P::sown, P::stubble, false},
        {FieldState::Dry, LevelCrop::Wheat, FieldRelief::Rows, P::dry, P::sown, P::stubble, false},
        {FieldState::Watered, LevelCrop::Corn, FieldRelief::Shoots, P::wet, P::wet, P::shoots, false},
        {FieldState::Weak, LevelCrop::Wheat, FieldRelief::Plants, P::wet, P::weak, P::weak, true},
        {FieldState::Healthy, LevelCrop::Cotton, FieldRelief::Plants, P::wet, P::healthy, P::shoots, true},
        {FieldState::Ripe, LevelCrop::Wheat, FieldRelief::Crop, P::stubble, P::wheat, P::wheat, true},
        {FieldState::Ripe, LevelCrop::Corn, FieldRelief::Crop, P::plowed, P::corn, P::cornCob, true},
        {FieldState::Ripe, LevelCrop::Cotton, FieldRelief::Crop, P::plowed, P::leaves, P::cotton, true},
        {FieldState::Stubble, LevelCrop::Wheat, FieldRelief::Stumps, P::stubble, P::wheat, P::stubble, false},
        {FieldState::Stubble, LevelCrop::Corn, FieldRelief::Stumps, P::stubble, P::reed, P::stubble, false},
        {FieldState::Stubble, LevelCrop::Cotton, FieldRelief::Stumps, P::stubble, P::trunk, P::cotton, false},
    };
    for (const auto& c : cases) {
        // Packs both enum values into one label: state 3 with crop 2 would read 32.
        SCOPED_TRACE(static_cast<int>(c.state) * 10 + static_cast<int>(c.crop));
        const content::FieldStateLook look = content::LookOf(c.state, c.crop);
        EXPECT_EQ(look.relief, c.relief);
        EXPECT_TRUE(Same(look.ground, c.ground));
        EXPECT_TRUE(Same(look.top, c.top));
        EXPECT_TRUE(Same(look.accent, c.accent));
        EXPECT_EQ(look.sways, c.sways);

        // The mesh carries exactly the look's colours, and reaches the height the next look has to cover.
        MeshBuilder b;
        // A 5 x 5 m patch with its ground at 0.1 m, so that the height checks below also cover the
        // base offset.
        content::AddFieldLook(b, c.state, c.crop, 5.f, 5.f, 0.1f, FieldDetail::High);
        const auto mesh = b.Build("Look");
        // Reduces the vertices to their distinct colours. Alpha is left out here and put back as 1
        // when comparing. Ground and top must be present; the accent may be missing, but a colour
        // outside the three fails.
        std::set<std::tuple<float, float, float>> colours;
        for (const Color& v : mesh->colors()) colours.insert({v.r, v.g, v.b});
        for (const Color& v : {look.ground, look.top}) EXPECT_TRUE(MeshHas(*mesh, v));
        for (const auto& [r, g, bl] : colours)
            EXPECT_TRUE(Same({r, g, bl, 1.f}, look.ground) || Same({r, g, bl, 1.f}, look.top) ||
                        Same({r, g, bl, 1.f}, look.accent));
        // The top has to lie between 80 and 100 percent of the stated relief height above the
        // base. For a relief of 0.5 m that is from 0.5 to 0.6 m, with a millimetre of rounding
        // allowed upwards.
        const float reach = 0.1f + content::ReliefHeight(c.state, c.crop);
        EXPECT_LE(mesh->bounds().max().y, reach + 1e-3f);
        EXPECT_GE(mesh->bounds().max().y, 0.1f + 0.8f * content::ReliefHeight(c.state, c.crop));
    }
}

// Cotton stubble is cut rows with a stray boll here and there, at either detail, far from the ripe crop's.
TEST(FieldLook, CottonStubbleKeepsOnlyAFewStrayBolls) {
    // A single cotton box is built just to learn how many vertices a boll takes, so the test need
    // not know how the builder makes a box.
    MeshBuilder one;
    one.Box({0.12f, 0.12f, 0.12f}, 0.f, P::cotton, Placement(Vector3{}));
    // Counts cotton-coloured vertices, not bolls; the caller divides by the vertices of one box.
    const auto bolls = [](FieldState state, FieldDetail detail) {
        MeshBuilder b;
        content::AddFieldLook(b, state, LevelCrop::Cotton, 10.f, 10.f, 0.05f, detail);
        const auto mesh = b.Build("Look");
        return std::count_if(mesh->colors().begin(), mesh->colors().end(),
                             [](const Color& c) { return Same(c, P::cotton); });
    };
    const auto perBoll = static_cast<long>(one.vertexCount());
    for (FieldDetail detail : {FieldDetail::High, FieldDetail::Low}) {
        // If a box had 24 vertices, a count of 240 would be 10 bolls.
        const long stubble = bolls(FieldState::Stubble, detail) / perBoll;
        EXPECT_GE(stubble, 1) << "a few were missed";
        EXPECT_LE(stubble, 16) << "no more than one in ten places of a 10 x 10 m field";
    }
    // Raw vertex counts are compared on both sides, so no division is needed here.
    EXPECT_GT(bolls(FieldState::Ripe, FieldDetail::High), 10 * bolls(FieldState::Stubble, FieldDetail::High));
}

TEST(FieldLook, CropsDrawFewerPlantsAtLowDetail) {
    for (FieldState state : {FieldState::Watered, FieldState::Weak, FieldState::Ripe}) {
        for (LevelCrop crop : {LevelCrop::Wheat, LevelCrop::Corn, LevelCrop::Cotton}) {
            MeshBuilder low, high;
            content::AddFieldLook(low, state, crop, 5.f, 5.f, 0.05f, FieldDetail::Low);
            content::AddFieldLook(high, state, crop, 5.f, 5.f, 0.05f, FieldDetail::High);
            // Says in whole numbers that low detail has under two thirds of the vertices of high
            // detail: against 900, a count of 599 passes and 600 does not.
            EXPECT_LT(low.vertexCount() * 3, high.vertexCount() * 2)
                << static_cast<int>(state) << " " << static_cast<int>(crop);
        }
    }
}

TEST(FieldLook, EachTaskFindsTheFieldAsTheTaskBeforeLeavesIt) {
    // From planing to sowing, the worked state of one row is the start of the next. Watering,
    // spraying and harvesting begin from a state of their own, as the crop has dried or grown in
    // between, and collecting and selling leave the stubble as it is.
    const struct {
        LevelTask task;
        FieldState start, worked;
    } cases[] = {
        {LevelTask::Plane, FieldState::Scrub, FieldState::Planed},
        {LevelTask::Plow, FieldState::Planed, FieldState::Plowed},
        {LevelTask::Sow, FieldState::Plowed, FieldState::Sown},
        {LevelTask::Water, FieldState::Dry, FieldState::Watered},
        {LevelTask::Spray, FieldState::Weak, FieldState::Healthy},
        {LevelTask::Harvest, FieldState::Ripe, FieldState::Stubble},
        {LevelTask::Collect, FieldState::Stubble, FieldState::Stubble},
        {LevelTask::Sell, FieldState::Stubble, FieldState::Stubble},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(content::StartState(c.task), c.start) << static_cast<int>(c.task);
        EXPECT_EQ(content::WorkedState(c.task), c.worked) << static_cast<int>(c.task);
    }
}

class FieldLookScene : public EngineFixture {
protected:
    SceneObject* Build(const content::LevelEntry& e) {
        // The field hangs under a fresh root that the fixture remembers. A test that builds
        // several levels destroys this root, which also takes the planed tiles that lie beside the
        // bush group and not in it.
        root = engine->CreateObject("Level" + std::to_string(e.number));
        // Planing gets bushes and no patches, so callers have to treat its result apart from a
        // work field.
        if (e.task == LevelTask::Plane) return content::MakeBushGroup(kit, root, e.layout.field, e.bushes);
        return content::MakeWorkField(kit, root, e.layout.field, e.task, e.crop);
    }
    // Visible and hidden look renderers under a patch (the patch's own children and theirs).
    static void Looks(SceneObject* patch, std::vector<SceneObject*>& shown, std::vector<SceneObject*>& hidden) {
        for (Transform* child : patch->transform().children()) {
            SceneObject* o = child->gameObject();
            // The flag of the direct child decides for its children as well: a mesh under a hidden
            // child is filed as hidden even if its own flag is on.
            if (o->GetComponent<MeshFilter>()) (o->activeSelf() ? shown : hidden).push_back(o);
            for (Transform* grand : child->children())
                if (grand->gameObject()->GetComponent<MeshFilter>())
                    (o->activeSelf() ? shown : hidden).push_back(grand->gameObject());
        }
    }

    // One kit serves all the builds of a test.
    content::PrefabKit kit{*engine};
    SceneObject* root = nullptr;
};

TEST_F(FieldLookScene, EveryFieldLevelStartsInItsStateAndHidesTheWorkedLookUntilTheWorkComes) {
    int fields = 0;
    for (const content::LevelEntry& e : content::LevelTable()) {
        const bool field = e.task == LevelTask::Plane || e.task == LevelTask::Plow || e.task == LevelTask::Sow ||
                           e.task == LevelTask::Water || e.task == LevelTask::Spray || e.task == LevelTask::Harvest;
        if (!field) continue;
        SCOPED_TRACE("level " + std::to_string(e.number));
        ++fields;
        // Both looks come from the level's task and crop, so the expectations follow the state
        // tables tested above.
        const content::FieldStateLook start = content::LookOf(content::StartState(e.task), e.crop);
        const content::FieldStateLook worked = content::LookOf(content::WorkedState(e.task), e.crop);
        SceneObject* built = Build(e);
        if (e.task == LevelTask::Plane) {
            // The scrub: bushes on unworked soil; each bush leaves a hidden tile of planed earth.
            SceneObject* planed = root->transform().Find("PlanedEarth")->gameObject();
            EXPECT_EQ(planed->transform().childCount(), e.bushes);
            for (Transform* tile : planed->transform().children()) {
                EXPECT_FALSE(tile->gameObject()->activeSelf());
                EXPECT_TRUE(MeshHas(MeshOf(*tile->gameObject()), worked.ground));
                EXPECT_TRUE(tile->gameObject()->GetComponent<content::FieldLookTween>());
            }
            // Looks at the first bush only; the trace is what ties a bush to its tile of planed
            // earth.
            EXPECT_TRUE(built->transform().GetChild(0)->gameObject()->GetComponent<content::FieldLookTrace>());
            // Destruction takes effect with the step, so the next level does not meet this one's
            // objects.
            engine->Destroy(root);
            Step();
            continue;
        }
        SceneObject* soil = built->transform().Find("Soil")->gameObject();
        const bool layered = e.task == LevelTask::Plow || e.task == LevelTask::Sow;
        // Soil that shows the start state by itself carries several colours in its vertices, while
        // plain soil has one colour in its material, so each is checked where its colour is kept.
        if (layered) EXPECT_TRUE(MeshHas(MeshOf(*soil), start.ground));
        else EXPECT_TRUE(Same(soil->GetComponent<MeshRenderer>()->sharedMaterial()->color(), start.ground));
        int patches = 0;
        for (Transform* child : built->transform().children()) {
            SceneObject* patch = child->gameObject();
            // The soil is a child of the field too, so patches are told apart by their tag.
            if (patch->tag != "Patch") continue;
            ++patches;
            std::vector<SceneObject*> shown, hidden;
            Looks(patch, shown, hidden);
            // A harvest patch hides two renderers, the others one. The checks below read the first
            // hidden one, so the worked look has to come first in child order.
            ASSERT_EQ(hidden.size(), e.task == LevelTask::Harvest ? 2u : 1u);
            // Plowing and sowing lay their look over the field's ground; the other tasks swap a look of their own.
            const bool swaps = !layered;
            ASSERT_EQ(shown.size(), swaps ? 1u : 0u);
            if (swaps) EXPECT_TRUE(MeshHas(MeshOf(*shown[0]), start.top));
            else EXPECT_TRUE(MeshHas(MeshOf(*soil), start.top));
            EXPECT_TRUE(MeshHas(MeshOf(*hidden[0]), worked.top));
            for (SceneObject* look : shown) {
                // Sway is a matter of the shader, so the shader's name tells whether a look moves.
                const bool sway =
                    look->GetComponent<MeshRenderer>()->sharedMaterial()->shader()->name() == Shader::kSway;
                EXPECT_EQ(sway, start.sways);
            }
            auto* work = patch->GetComponent<PlowingScript>();
            ASSERT_TRUE(work);
            if (swaps) {
                // The look the work brings is child 1, except for watering, which hides child 1 (dry).
                const int after = e.task == LevelTask::Water ? 0 : 1;
                EXPECT_FALSE(patch->transform().GetChild(after)->gameObject()->activeSelf());
                // Watering, like plowing and sowing, hands its hidden look to the script; spraying
                // and harvesting leave the reference null.
                EXPECT_EQ(work->workedLook.get(), e.task == LevelTask::Water ? hidden[0] : nullptr);
            } else {
                EXPECT_EQ(work->workedLook.get(), hidden[0]);
            }
        }
        EXPECT_EQ(patches, e.patches);
        engine->Destroy(root);
        Step();
    }
    // Six field tasks for each of three crops. Without this count, a filter that skipped levels by
    // mistake would let the test pass on fewer fields.
    EXPECT_EQ(fields, 18);
}

TEST_F(FieldLookScene, PatchesOfAFieldShareAHandfulOfMeshesAndMaterials) {
    const content::LevelEntry& harvest = content::LevelEntryOf(17);
    SceneObject* field = Build(harvest);
    std::set<const Mesh*> meshes;
    std::set<const Material*> materials;
    int renderers = 0;
    // The argument includes inactive objects, so the hidden stubble is counted as well.
    for (MeshRenderer* r : field->GetComponentsInChildren<MeshRenderer>(true)) {
        ++renderers;
        meshes.insert(r->mesh());
        materials.insert(r->sharedMaterial().get());
    }
    // With 20 patches this asks for more than 60 renderers, which shows that the few meshes below
    // really are shared and that the field is not just small.
    EXPECT_GT(renderers, 3 * harvest.patches);
    EXPECT_LE(meshes.size(), 3u) << "ground, crop and stubble";
    EXPECT_LE(materials.size(), 3u);
}

TEST_F(FieldLookScene, LowQualityBuildsTheSimplerCrop) {
    const content::LevelEntry& e = content::LevelEntryOf(27);
    // The level is set before the build, because the detail is chosen while the mesh is made; a
    // field that already stands is not compared.
    QualitySettings::SetQualityLevel(1);
    // Both builds are read along the same child path, the first look of the field's second child,
    // so like is compared with like.
    const size_t low = MeshOf(*Build(e)->transform().GetChild(1)->GetChild(0)->gameObject()).vertexCount();
    QualitySettings::SetQualityLevel(6);
    const size_t high = MeshOf(*Build(e)->transform().GetChild(1)->GetChild(0)->gameObject()).vertexCount();
    // The quality level is static and would carry over into later tests.
    QualitySettings::ResetDefaults();
    EXPECT_LT(low, high);
}

} // namespace
} // namespace tf::test
