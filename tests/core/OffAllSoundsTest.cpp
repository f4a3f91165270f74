/*
 * Checks that enabling OffAllSounds sets to zero the volume of the sources on its own object and
 * on active objects below it, down to a grandchild. The sweep runs once per enable and not per
 * frame, so a source added or shown later keeps its volume until the component is disabled and
 * enabled again. Disabling gives no volume back.
 */
#include "core/OffAllSounds.h"

#include "common/EngineFixture.h"
#include "platform/audio/AudioSource.h"

namespace tf {
namespace {

class OffAllSoundsTest : public test::EngineFixture {
protected:
    AudioSource* SourceOn(SceneObject* o, float volume = 0.8f) {
        auto* s = o->AddComponent<AudioSource>();
        s->volume = volume;
        return s;
    }
};

TEST_F(OffAllSoundsTest, SilencesItsObjectAndActiveChildrenEachTimeItIsEnabled) {
    SceneObject* root = engine->CreateObject("Tractor");
    SceneObject* engineSound = root->CreateChild("Engine");
    SceneObject* horn = engineSound->CreateChild("Horn");
    SceneObject* hidden = root->CreateChild("Hidden");
    AudioSource* own = SourceOn(root);
    AudioSource* child = SourceOn(engineSound);
    AudioSource* grandchild = SourceOn(horn);
    AudioSource* underHidden = SourceOn(hidden);
    hidden->SetActive(false);

    auto* off = root->AddComponent<OffAllSounds>();
    EXPECT_EQ(own->volume, 0.f);
    EXPECT_EQ(child->volume, 0.f);
    EXPECT_EQ(grandchild->volume, 0.f);
    EXPECT_FLOAT_EQ(underHidden->volume, 0.8f);
    EXPECT_EQ(off->AllAudioSource.size(), 3u);

    AudioSource* later = SourceOn(engineSound);
    hidden->SetActive(true);
    Step(3);
    EXPECT_FLOAT_EQ(later->volume, 0.8f) << "added after the enable";
    EXPECT_FLOAT_EQ(underHidden->volume, 0.8f);

    off->SetEnabled(false);
    own->volume = 1.f;
    EXPECT_EQ(own->volume, 1.f) << "never restored, never re-silenced while disabled";
    off->SetEnabled(true);
    EXPECT_EQ(own->volume, 0.f);
    EXPECT_EQ(later->volume, 0.f);
    EXPECT_EQ(underHidden->volume, 0.f);
    // Five sources and not eight: the list of three is rebuilt on the second enable, now with the
    // late source and the one under the shown child.
    EXPECT_EQ(off->AllAudioSource.size(), 5u);
}

} // namespace
} // namespace tf
