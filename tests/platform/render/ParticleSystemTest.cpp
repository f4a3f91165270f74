// Particle systems: emission while playing at the quality's share, the cap, ageing, and the batch that draws them.
#include "platform/render/ParticleSystem.h"
#include "common/EngineFixture.h"
#include "platform/engine/Time.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBatch.h"
#include "platform/render/QualitySettings.h"

namespace tf::test {
namespace {

class Particles : public EngineFixture {
protected:
    // The 10 second lifetime outlasts the runs here, so counts change through emission and caps
    // unless a test shortens it. Tests call Step after this to let the emitter start playing.
    ParticleSystem* Emitter(float rate, int cap, const Vector3& at = {}) {
        SceneObject* o = engine->CreateObject("Emitter");
        o->transform().SetLocalPosition(at);
        auto* p = o->AddComponent<ParticleSystem>();
        p->look.rate = rate;
        p->look.maxParticles = cap;
        p->look.lifetime = 10.f;
        return p;
    }
    // Runs the emitter alone for seconds at a fixed step.
    static void Run(ParticleSystem& p, float seconds) {
        // Makes 50 steps a second. Adding 0.5 rounds to the nearest step, so 0.3 seconds gives 15
        // even if the product falls just short.
        for (int i = 0; i < static_cast<int>(seconds * 50.f + 0.5f); ++i) p.Simulate(0.02f);
    }
};

TEST_F(Particles, QualityScaleIsOffAtTheLowLevelsAndFullAtTheTop) {
    EXPECT_EQ(ParticleSystem::QualityScale(0), 0.f);
    EXPECT_EQ(ParticleSystem::QualityScale(1), 0.f);
    // The middle levels lie strictly between off and full and never drop as the level rises. The
    // last comparison also covers level 5.
    for (int level : {2, 3, 4}) {
        EXPECT_GT(ParticleSystem::QualityScale(level), 0.f) << level;
        EXPECT_LT(ParticleSystem::QualityScale(level), 1.f) << level;
        EXPECT_LE(ParticleSystem::QualityScale(level), ParticleSystem::QualityScale(level + 1)) << level;
    }
    EXPECT_EQ(ParticleSystem::QualityScale(6), 1.f);
    // Levels outside the range take the value of the nearest end.
    EXPECT_EQ(ParticleSystem::QualityScale(-3), 0.f);
    EXPECT_EQ(ParticleSystem::QualityScale(99), 1.f);
}

TEST_F(Particles, EmitsItsRateWhilePlayingAndNeverPastItsCap) {
    ParticleSystem* p = Emitter(20.f, 1000);
    Step();
    ASSERT_TRUE(p->isPlaying());
    Run(*p, 1.f);
    EXPECT_NEAR(p->particleCount(), 20, 1);
    // Emission multiplies the rate: 20 a second at half gives 10 more, so about 30. The tolerance
    // of 1 allows for a particle falling just either side of the end.
    p->emission = 0.5f;
    Run(*p, 1.f);
    EXPECT_NEAR(p->particleCount(), 30, 1);

    // Three seconds at 500 would make 1500 particles, so the cap of 12 is what decides the count.
    ParticleSystem* capped = Emitter(500.f, 12);
    Step();
    Run(*capped, 3.f);
    EXPECT_EQ(capped->particleCount(), 12);
}

TEST_F(Particles, LowQualityEmitsNothingAndMiddleQualityLess) {
    struct Case {
        int quality;
        int most; // alive after a long run at a cap of 40
    };
    // Quality scales the cap as well as the emission: level 3 allows 20 of 40. The rate is high
    // enough to fill each cap well within the two seconds.
    for (Case c : {Case{0, 0}, Case{1, 0}, Case{3, 20}, Case{6, 40}}) {
        SCOPED_TRACE(c.quality);
        // The level is global, so it also applies to emitters made before the change, as the last
        // part of this test relies on.
        QualitySettings::SetQualityLevel(c.quality);
        ParticleSystem* p = Emitter(400.f, 40);
        Step();
        Run(*p, 2.f);
        EXPECT_EQ(p->particleCount(), c.most);
        EXPECT_EQ(p->capacity(), c.most);
        engine->Destroy(p->gameObject());
        Step();
    }
    // Turning quality down mid-run clears what is already in the air.
    QualitySettings::SetQualityLevel(6);
    ParticleSystem* p = Emitter(50.f, 40);
    Step();
    Run(*p, 0.5f);
    ASSERT_GT(p->particleCount(), 0);
    QualitySettings::SetQualityLevel(1);
    Run(*p, 0.1f);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(Particles, StoppedParticlesLiveOutTheirLivesAndHiddenOnesVanish) {
    ParticleSystem* p = Emitter(50.f, 100);
    p->look.lifetime = 0.5f;
    Step();
    Run(*p, 0.3f);
    const int alive = p->particleCount();
    ASSERT_GT(alive, 5);
    p->Stop();
    Run(*p, 0.1f);
    // Some particles may already have reached the end of their lives, so the count may fall but
    // must not rise after Stop.
    EXPECT_LE(p->particleCount(), alive);
    EXPECT_GT(p->particleCount(), 0);
    // With a lifetime of 0.5 the longest life is 0.6 seconds, so one more second outlasts them
    // all.
    Run(*p, 1.f); // past the longest life (the look's +20 %)
    EXPECT_EQ(p->particleCount(), 0);

    p->Play();
    Run(*p, 0.2f);
    ASSERT_GT(p->particleCount(), 0);
    p->gameObject()->SetActive(false);
    // The count is read without a step in between, so hiding the object must clear its particles
    // at once.
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(ParticleSystem::All(*engine).empty());
    p->gameObject()->SetActive(true);
    EXPECT_TRUE(p->isPlaying()) << "shown again, it plays on awake";
}

TEST_F(Particles, ParticlesLeaveInTheEmittersDirectionAndFall) {
    ParticleSystem* p = Emitter(50.f, 100, {5.f, 2.f, 0.f});
    p->transform().SetLocalRotation(Quaternion::Euler(0.f, 90.f, 0.f)); // its forward is world +x
    p->look.velocity = {0.f, 0.f, 4.f};
    p->look.gravity = 10.f;
    Step();
    // At 50 a second, one step of 0.02 seconds makes exactly one particle.
    p->Simulate(0.02f);
    ASSERT_EQ(p->particleCount(), 1);
    // Copied rather than referenced, because the same particle moves during the run below.
    const Vector3 born = p->particles()[0].position;
    EXPECT_NEAR(born.x, 5.f, 1e-3f);
    Run(*p, 0.5f);
    const Particle& first = p->particles()[0];
    // At 4 a second for half a second it travels about 2, so 1.5 leaves some margin. The velocity
    // is local +z, which the emitter's turn makes world +x.
    EXPECT_GT(first.position.x, born.x + 1.5f);
    EXPECT_NEAR(first.position.z, 0.f, 1e-3f);
    // Half of 10 times 0.5 squared is a fall of about 1.25, so the limit of 0.5 is passed with
    // room to spare.
    EXPECT_LT(first.position.y, 2.f - 0.5f);
}

TEST_F(Particles, OneBatchDrawsEveryEmitterAsBillboardsAndGoesQuietWhenNothingIsAlive) {
    ParticleBatch& batch = ParticleBatch::Ensure(*engine);
    EXPECT_EQ(&ParticleBatch::Ensure(*engine), &batch) << "one batch a scene";
    ParticleSystem* a = Emitter(50.f, 8);
    ParticleSystem* b = Emitter(50.f, 5, {10.f, 0.f, 0.f});
    // The engine is stepped here instead of calling Run, because the batch has to move the
    // emitters and rebuild its mesh itself.
    StepSeconds(1.f);
    EXPECT_EQ(a->particleCount(), 8) << "the batch moves the emitters";
    // Both emitters are full after a second at 50, so there are 8 + 5 = 13 billboards, each a quad
    // of 4 vertices and 2 triangles.
    EXPECT_EQ(batch.billboardCount(), 13);
    EXPECT_EQ(batch.mesh().vertexCount(), 13u * 4u);
    EXPECT_EQ(batch.mesh().triangleCount(), 13u * 2u);
    auto* renderer = batch.GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_FALSE(renderer->castShadows);
    EXPECT_TRUE(renderer->sharedMaterial()->transparent());
    int drawn = 0;
    // Adds one for each listed renderer that uses the batch's shared material, so an emitter that
    // drew itself with it would raise the count above 1.
    for (MeshRenderer* r : MeshRenderer::All(*engine)) drawn += r->sharedMaterial() == ParticleBatch::SharedMaterial();
    EXPECT_EQ(drawn, 1) << "every particle in one draw";

    QualitySettings::SetQualityLevel(1);
    Step(2);
    EXPECT_EQ(batch.billboardCount(), 0);
    // With nothing alive the renderer is switched off, so no empty mesh is submitted for drawing.
    EXPECT_FALSE(renderer->enabled());
    (void)b;
}

TEST_F(Particles, TheBatchDrawsNoMoreThanItsCap) {
    ParticleBatch& batch = ParticleBatch::Ensure(*engine);
    // Four emitters at half the batch's cap could together hold twice what it draws, so the batch
    // has to apply its own limit on top of theirs.
    for (int i = 0; i < 4; ++i) Emitter(2000.f, ParticleBatch::kMaxBillboards / 2);
    StepSeconds(1.f);
    EXPECT_EQ(batch.billboardCount(), ParticleBatch::kMaxBillboards);
    EXPECT_EQ(batch.mesh().vertexCount(), static_cast<size_t>(ParticleBatch::kMaxBillboards) * 4u);
}

} // namespace
} // namespace tf::test
