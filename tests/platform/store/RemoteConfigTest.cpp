/*
 * Exercises RemoteConfig as a typed reader over a JSON file in the persistent data folder, whose
 * "values" object holds the last delivery and whose optional "url" names where to fetch the next
 * one. Each test writes that file before its first read, then reads through the static getters or
 * through the instance belonging to the engine. New values come in by a direct Deliver call or by
 * a fetch that completes while the engine is pumped. A second RemoteConfig built on the same path
 * plays the next launch.
 */
#include "platform/store/RemoteConfig.h"
#include "common/EngineFixture.h"
#include "platform/files/Files.h"
#include "platform/net/LocalHttpServer.h"
#include "platform/net/NetPump.h"

#include <nlohmann/json.hpp>

namespace tf::test {
namespace {

class RemoteConfigTest : public EngineFixture {
protected:
    std::filesystem::path File() { return Files::PersistentDataPath() / RemoteConfig::kFileName; }
    void WriteFile(const std::string& text) { Files::WriteAllText(File(), text); }
};

TEST_F(RemoteConfigTest, ReadsGiveTheLastDeliveryAndTheDefaultForAnythingElse) {
    // The defaults below differ from what a careless conversion would give: true would read as 1
    // rather than 7, 0.5 would truncate to 0 rather than 2, and 5000000000 cut to 32 bits would be
    // 705032704.
    WriteFile(R"({"values": {"AdPriority0": 3, "CB_promotion": true, "Big": 5000000000, "Ratio": 0.5}})");
    EXPECT_EQ(RemoteConfig::GetInt("AdPriority0", 0), 3);
    EXPECT_TRUE(RemoteConfig::GetBool("CB_promotion", false));
    EXPECT_EQ(RemoteConfig::GetInt("AdPriority1", 1), 1) << "missing";
    EXPECT_EQ(RemoteConfig::GetInt("CB_promotion", 7), 7) << "another type";
    EXPECT_FALSE(RemoteConfig::GetBool("AdPriority0", false)) << "another type";
    EXPECT_EQ(RemoteConfig::GetInt("Big", 2), 2) << "out of range";
    EXPECT_EQ(RemoteConfig::GetInt("Ratio", 2), 2) << "not an integer";
}

TEST_F(RemoteConfigTest, ADeliveryReplacesTheValuesAndIsThereAtTheNextLaunch) {
    WriteFile(R"({"values": {"AdPriority0": 3, "AdPriority1": 2}})");
    RemoteConfig& config = RemoteConfig::Of(*engine);
    EXPECT_TRUE(config.Deliver(R"({"AdPriority0": 1, "CB_promotion": true})"));
    EXPECT_EQ(RemoteConfig::GetInt("AdPriority0", 0), 1);
    EXPECT_EQ(RemoteConfig::GetInt("AdPriority1", 9), 9) << "a delivery is the whole configuration";

    // An array is valid JSON but has no keys, so Deliver must return false and leave the values
    // alone.
    EXPECT_FALSE(config.Deliver("[1, 2]"));
    EXPECT_EQ(RemoteConfig::GetInt("AdPriority0", 0), 1) << "a refused delivery keeps the last one";

    RemoteConfig relaunched(File());
    EXPECT_EQ(relaunched.Int("AdPriority0", 0), 1);
    EXPECT_TRUE(relaunched.Bool("CB_promotion", false));
}

TEST_F(RemoteConfigTest, AConfiguredAddressIsFetchedAndItsAnswerKept) {
    LocalHttpServer server;
    server.Set("/config", {200, R"({"AdPriority0": 3, "AdPriority1": 2, "AdPriority2": 0, "AdPriority3": 1})"});
    WriteFile(nlohmann::json{{"url", server.Url("/config")}, {"values", {{"AdPriority0", 2}}}}.dump());
    RemoteConfig& config = RemoteConfig::Of(*engine);
    // Read before the engine is pumped, so the file's 2 is expected here and the server's 3 only
    // afterwards.
    EXPECT_EQ(config.Int("AdPriority0", 0), 2) << "the last delivery until the answer arrives";
    ASSERT_TRUE(PumpUntil(*engine, [&] { return !config.fetching(); }));
    EXPECT_EQ(config.Int("AdPriority0", 0), 3);
    EXPECT_EQ(config.Int("AdPriority3", 0), 1);

    RemoteConfig relaunched(File());
    EXPECT_EQ(relaunched.url(), server.Url("/config"));
    EXPECT_EQ(relaunched.Int("AdPriority1", 0), 2);
}

TEST_F(RemoteConfigTest, AFailedFetchKeepsTheLastValues) {
    LocalHttpServer server;
    WriteFile(nlohmann::json{{"url", server.Url("/missing")}, {"values", {{"AdPriority0", 2}}}}.dump());
    RemoteConfig& config = RemoteConfig::Of(*engine);
    ASSERT_TRUE(PumpUntil(*engine, [&] { return !config.fetching(); }));
    EXPECT_EQ(config.Int("AdPriority0", 0), 2);
    // back() on an empty list is undefined, hence the fatal check first. rfind with position 0 can
    // match only at the start, which makes it a prefix test.
    ASSERT_FALSE(Log::Lines().empty());
    EXPECT_EQ(Log::Lines().back().text.rfind("RemoteConfig: fetch failed: ", 0), 0u);
}

} // namespace
} // namespace tf::test
