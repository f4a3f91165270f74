/*
 * Checks the internet check's timing and its answers by driving a checker component in frames of a
 * quarter second. A test sets the scripted reply time, or resets it for no answer, starts a check
 * with a recording callback and steps until the answer should arrive. The answers hold the frame
 * number, so time-outs can be compared with the frame of the request. The last test replaces the
 * scripted probe with a real one against a local server.
 */
#include "AdsFixture.h"
#include "ads/CheckInternetConnectivity_SMS.h"
#include "platform/engine/Time.h"
#include "platform/net/LocalHttpServer.h"

namespace tf::test {
namespace {

// One answer of a check.
struct Answer {
    bool ok = false;
    std::string ip;
    // The frame counter when the callback ran; subtracting the frame of the request gives the
    // length of the wait.
    std::uint64_t frame = 0;
};

class CheckInternetPing : public AdsFixture {
protected:
    CheckInternetPing() {
        checker = engine->CreateObject("Checker")->AddComponent<CheckInternetPing_Qor>();
        // From here on a probe answers after `reply` milliseconds, or not at all while `reply` is
        // empty, and the probes made are listed in `probed`.
        Script(*checker);
        Step(1, kStep); // frames of a quarter second add up exactly
    }
    // The callback keeps a reference to the vector, which must outlive the check it is handed to.
    InternetPingChecker::Callback Recorder(std::vector<Answer>& answers) {
        return [&answers](bool ok, Ping& probe) { answers.push_back({ok, probe.ip(), Time::frameCount()}); };
    }

    static constexpr float kStep = 0.25f;
    CheckInternetPing_Qor* checker = nullptr;
};

// The limit itself fails: 119 counts and 120 does not. A reply of 0 milliseconds is a good answer,
// not a missing one.
TEST_F(CheckInternetPing, AReplyCountsOnlyUnder120Milliseconds) {
    const struct {
        int ms;
        bool ok;
    } cases[] = {{0, true}, {40, true}, {119, true}, {120, false}, {900, false}};
    for (const auto& c : cases) {
        reply = c.ms;
        std::vector<Answer> answers;
        checker->CheckInternetConnection(Recorder(answers));
        Step(1, kStep);
        ASSERT_EQ(answers.size(), 1u) << c.ms;
        EXPECT_EQ(answers[0].ok, c.ok) << c.ms;
        EXPECT_EQ(answers[0].ip, InternetPingChecker::kDefaultPingAddress);
        // The flag and the wait are back at their start values after good and bad answers alike.
        // If busy stayed set, the next case's request would be dropped.
        EXPECT_FALSE(checker->busy);
        EXPECT_EQ(checker->tempTime, 0.f);
    }
}

TEST_F(CheckInternetPing, NoAnswerFailsAtTheFirstFrameWhoseWaitReachesTheTimeOut) {
    reply.reset();
    std::vector<Answer> answers;
    const std::uint64_t asked = Time::frameCount();
    checker->CheckInternetConnection(Recorder(answers));
    Step(3, kStep); // 0.25 at the request, then 0.5, 0.75, 1.0 at the ends of the frames
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(checker->busy);
    Step(1, kStep);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].ok);
    // The wait reaches 1.0 at the end of the third frame, but the check looks at it on the fourth,
    // hence asked + 4.
    EXPECT_EQ(answers[0].frame, asked + 4);
}

TEST_F(CheckInternetPing, ARequestWhileACheckRunsIsDroppedSilently) {
    reply.reset();
    std::vector<Answer> first, second, third;
    checker->CheckInternetConnection(Recorder(first));
    checker->CheckInternetConnection(Recorder(second));
    // The probe already under way picks up the new reply, so the first check ends on the next
    // frame.
    reply = 30;
    Step(1, kStep);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_TRUE(second.empty()) << "never answered";
    EXPECT_EQ(probed.size(), 1u) << "no second probe";
    checker->CheckInternetConnection(Recorder(third));
    Step(1, kStep);
    EXPECT_EQ(third.size(), 1u) << "a new check once the first has finished";
}

TEST_F(CheckInternetPing, APausedGameWaitsForTheProbeAlone) {
    reply.reset();
    Time::SetTimeScale(0.f);
    std::vector<Answer> answers;
    checker->CheckInternetConnection(Recorder(answers));
    // At normal speed 40 frames would be 10 seconds, far past the time-out. With a time scale of 0
    // the wait does not grow, so just a reply can end the check.
    Step(40, kStep);
    EXPECT_TRUE(answers.empty()) << "no game time passes, so no time-out";
    reply = 20;
    Step(1, kStep);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].ok);
}

TEST_F(CheckInternetPing, ADirectPingSharesTheWaitWithTheRunningCheck) {
    reply.reset();
    std::vector<Answer> check, direct;
    const std::uint64_t asked = Time::frameCount();
    checker->CheckInternetConnection(Recorder(check));
    checker->CheckPing("10.0.0.1", Recorder(direct));
    EXPECT_TRUE(checker->busy);
    // The two requests bring the shared wait to 0.5 and the first frame to 1.0, so the check gives
    // up on the second frame and resets the wait to 0. In that same frame the direct ping adds its
    // 0.25.
    Step(2, kStep);
    ASSERT_EQ(check.size(), 1u) << "both routines add to the one wait, so it ends twice as soon";
    EXPECT_EQ(check[0].frame, asked + 2);
    EXPECT_FALSE(check[0].ok);
    // The direct ping now waits alone: 0.5, 0.75 and 1.0 at the ends of these three frames, and it
    // fails on the one after.
    Step(3, kStep);
    EXPECT_TRUE(direct.empty()) << "the direct ping started over from the reset wait";
    Step(1, kStep);
    ASSERT_EQ(direct.size(), 1u);
    EXPECT_EQ(direct[0].ip, "10.0.0.1");
}

TEST_F(CheckInternetPing, TheFirstCheckerStaysPublishedUntilItIsDestroyed) {
    EXPECT_EQ(CheckInternetPing_Qor::_instance.get(), checker);
    auto* second = engine->CreateObject("Second")->AddComponent<CheckInternetPing_Qor>();
    EXPECT_EQ(CheckInternetPing_Qor::_instance.get(), checker);
    auto* other = engine->CreateObject("Sms")->AddComponent<CheckInternetConnectivity_SMS>();
    EXPECT_EQ(CheckInternetConnectivity_SMS::_instance.get(), other) << "its own instance";
    EXPECT_EQ(CheckInternetPing_Qor::_instance.get(), checker);
    engine->Destroy(checker->gameObject());
    engine->Destroy(second->gameObject());
    // The destroyed checkers are gone after this Step, which leaves the published slot free for
    // the third.
    Step();
    auto* third = engine->CreateObject("Third")->AddComponent<CheckInternetPing_Qor>();
    EXPECT_EQ(CheckInternetPing_Qor::_instance.get(), third);
}

TEST_F(CheckInternetPing, ARealProbeOfThisMachineAnswersTrue) {
    LocalHttpServer server;
    checker->pingAddress = "127.0.0.1";
    checker->makeProbe = [&](const std::string& ip) {
        auto probe = std::make_unique<Ping>(ip, server.port());
        // Blocks for up to 5 seconds until the probe has its answer, so the single Step below is
        // enough. The measured time must still be under 120 milliseconds to count as true.
        probe->WaitForAnswer(5000);
        return probe;
    };
    std::vector<Answer> answers;
    checker->CheckInternetConnection(Recorder(answers));
    Step(1, kStep);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].ip, "127.0.0.1");
}

} // namespace
} // namespace tf::test
