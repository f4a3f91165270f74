// The parser-free JSON view: parse failures, lookups on the wrong kind of value, integral numbers, and the
// configuration loader's one error line.
#include "platform/files/JsonValue.h"

#include "common/EngineFixture.h"
#include "platform/files/Files.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

TEST(JsonValue, ParseRefusesWhatIsNotJson) {
    // The last text shows that a trailing comma is refused too, so the parser is strict.
    for (const char* text : {"", "{", "{\"a\":}", "nul", "[1,]"}) EXPECT_FALSE(JsonValue::Parse(text)) << text;
    // The text null is valid JSON: it gives an engaged optional holding a null value, unlike a
    // parse failure, which gives no value.
    EXPECT_TRUE(JsonValue::Parse("null")->IsNull());
}

TEST(JsonValue, IntTakesOnlyIntegralNumbersThatFitAnInt) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // 3.0 passes because its value is whole, while 2.5 does not. The limits are tested on both
    // sides: 2147483647 fits and 2147483648 does not. 18446744073709551615 is 2^64 - 1, which a
    // careless narrowing would turn into -1. The smallest int is written as a subtraction because
    // 2147483648 is itself no int literal.
    for (const Case& c :
         {Case{"0", 0}, Case{"-7", -7}, Case{"3.0", 3}, Case{"2147483647", 2147483647},
          Case{"-2147483648", -2147483647 - 1}, Case{"2147483648", std::nullopt}, Case{"-2147483649", std::nullopt},
          Case{"18446744073709551615", std::nullopt}, Case{"2.5", std::nullopt}, Case{"1e300", std::nullopt},
          Case{"\"4\"", std::nullopt}, Case{"true", std::nullopt}, Case{"null", std::nullopt}}) {
        EXPECT_EQ(JsonValue::Parse(c.text)->Int(), c.value) << c.text;
    }
}

TEST(JsonValue, ViewsOutliveTheirDocumentAndLookupsOnOtherKindsFindNothing) {
    // Declared outside the block so that it survives doc and list; the string is read after both
    // are destroyed, so a view must keep the data it points into alive.
    std::optional<JsonValue> second;
    {
        const std::optional<JsonValue> doc = JsonValue::Parse(R"({"list": [{"name": "a"}, {"name": "b"}], "n": 1})");
        ASSERT_TRUE(doc && doc->IsObject());
        EXPECT_EQ(doc->Size(), 2u);
        const std::optional<JsonValue> list = doc->Find("list");
        ASSERT_TRUE(list && list->IsArray());
        ASSERT_EQ(list->Size(), 2u);
        second = list->At(1).Find("name");
        EXPECT_FALSE(list->Find("name")) << "an array has no members";
        EXPECT_FALSE(doc->Find("n")->Find("x")) << "a number has no members";
        EXPECT_EQ(doc->Find("n")->Size(), 0u);
        EXPECT_FALSE(doc->Find("missing"));
    }
    ASSERT_TRUE(second && second->IsString());
    EXPECT_EQ(second->String(), "b");
}

class LoadJsonObjectTest : public EngineFixture {};

TEST_F(LoadJsonObjectTest, AMissingFileIsQuietAndAnythingButAnObjectLogsOnce) {
    const std::filesystem::path folder = Files::PersistentDataPath();
    EXPECT_FALSE(LoadJsonObject(folder / "absent.json", "using the defaults"));
    EXPECT_TRUE(Log::Lines().empty());

    // Two texts are valid JSON of another kind and two do not parse; both cases end in the same
    // message. The log is cleared per text, so the count of 1 belongs to that load alone.
    for (const char* text : {"[1, 2]", "not json", "\"text\"", "{\"a\": 1"}) {
        Log::Clear();
        ASSERT_TRUE(Files::WriteAllText(folder / "odd.json", text));
        EXPECT_FALSE(LoadJsonObject(folder / "odd.json", "using the defaults")) << text;
        EXPECT_EQ(Log::Count("odd.json is not a JSON object; using the defaults"), 1) << text;
    }

    ASSERT_TRUE(Files::WriteAllText(folder / "good.json", R"({"flag": true})"));
    const std::optional<JsonValue> doc = LoadJsonObject(folder / "good.json", "using the defaults");
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->Find("flag")->Bool());
}

} // namespace
} // namespace tf::test
