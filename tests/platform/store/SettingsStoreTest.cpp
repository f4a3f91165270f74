/*
 * Checks the typed reads, writes and deletes of a settings store against an in-memory instance.
 * GoogleTest builds a new fixture for each test, so every test starts on its own store. The log is
 * static and shared between tests, so SetUp clears it and TearDown demands that it is empty. A
 * test that provokes an error line must therefore check it and clear the log before it ends.
 */
#include "platform/store/SettingsStore.h"

#include "platform/engine/Log.h"
#include "platform/store/detail/StoredValue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tf {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    // Runs after the fixture's members are built, so the store is already open when the log is
    // cleared.
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    // The streamed message is evaluated only when the expectation fails, so Lines()[0] is not read
    // from an empty list.
    void TearDown() override { EXPECT_TRUE(Log::Lines().empty()) << "unexpected log line: " << Log::Lines()[0].text; }

    std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
};

TEST_F(SettingsStoreTest, AbsentKeysReadAsTheGivenDefault) {
    EXPECT_FALSE(store->HasKey("LEVEL"));
    EXPECT_EQ(store->GetInt("LEVEL", 1), 1);
    EXPECT_EQ(store->GetInt("LEVEL"), 0);
    EXPECT_EQ(store->GetFloat("volume", 0.75f), 0.75f);
    EXPECT_EQ(store->GetString("name", "farmer"), "farmer");
    EXPECT_EQ(store->GetString("name"), "");
    EXPECT_TRUE(store->File().empty());
}

// Each case reads the key through the two getters that do not match the written type. For "int
// 12", GetFloat must give -7.5 and GetString "def", while GetInt is skipped. The defaults differ
// from every written value, so a converted result cannot pass for one.
TEST_F(SettingsStoreTest, ValueStoredWithAnotherTypeReadsAsDefault) {
    enum class Kind { Int, Float, String };
    struct Case {
        const char* name;
        Kind kind;
        std::function<void(SettingsStore&)> write;
    };
    // Values that a lax reader could convert (0, 12, "12", "") so a conversion would show.
    const std::vector<Case> cases = {
        {"int 0", Kind::Int, [](SettingsStore& s) { s.SetInt("k", 0); }},
        {"int 12", Kind::Int, [](SettingsStore& s) { s.SetInt("k", 12); }},
        {"float 0", Kind::Float, [](SettingsStore& s) { s.SetFloat("k", 0.f); }},
        {"float 12", Kind::Float, [](SettingsStore& s) { s.SetFloat("k", 12.f); }},
        {"string 12", Kind::String, [](SettingsStore& s) { s.SetString("k", "12"); }},
        {"empty string", Kind::String, [](SettingsStore& s) { s.SetString("k", ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the key "k", so the previous value has to go before the next write.
        store->DeleteAll();
        c.write(*store);
        // Shows that the defaults below come from the type mismatch and not from a missing key.
        EXPECT_TRUE(store->HasKey("k"));
        if (c.kind != Kind::Int) {
            EXPECT_EQ(store->GetInt("k", -7), -7);
        }
        if (c.kind != Kind::Float) {
            EXPECT_EQ(store->GetFloat("k", -7.5f), -7.5f);
        }
        if (c.kind != Kind::String) {
            EXPECT_EQ(store->GetString("k", "def"), "def");
        }
    }
}

// A key holds one value, and the last write decides its type: after SetString the old 500 is not
// readable as an int any more.
TEST_F(SettingsStoreTest, WritingAnotherTypeReplacesTheValue) {
    store->SetInt("coins", 500);
    store->SetString("coins", "five hundred");
    EXPECT_EQ(store->GetInt("coins", -1), -1);
    EXPECT_EQ(store->GetString("coins"), "five hundred");
    store->SetFloat("coins", 2.5f);
    EXPECT_EQ(store->GetString("coins", "none"), "none");
    EXPECT_EQ(store->GetFloat("coins"), 2.5f);
    store->SetInt("coins", 7);
    store->SetInt("coins", 8);
    EXPECT_EQ(store->GetInt("coins"), 8);
}

// A string longer than the store keeps is refused whole with one error line, so no read ever copies it.
TEST_F(SettingsStoreTest, StringsPastTheSizeCapAreRefusedWithOneLine) {
    store->SetString("Mode", "free");
    // One byte over the cap: the write must leave the earlier "free" in place, neither cutting the
    // new string short nor removing the key.
    store->SetString("Mode", std::string(kMaxStoredStringBytes + 1, 'x'));
    EXPECT_EQ(store->GetString("Mode"), "free");
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].text.find("could not write \"Mode\""), std::string::npos) << Log::Lines()[0].text;
    // Needed before TearDown, which fails on any line left in the log.
    Log::Clear();
    // The cap itself is still allowed, so the limit is inclusive.
    store->SetString("Mode", std::string(kMaxStoredStringBytes, 'y'));
    EXPECT_EQ(store->GetString("Mode").size(), kMaxStoredStringBytes);
}

TEST_F(SettingsStoreTest, KeysAreCaseSensitive) {
    store->SetInt("Level", 3);
    EXPECT_FALSE(store->HasKey("level"));
    EXPECT_FALSE(store->HasKey("LEVEL"));
    EXPECT_EQ(store->GetInt("level", -1), -1);
    store->SetInt("level", 4);
    EXPECT_EQ(store->GetInt("Level"), 3);
    EXPECT_EQ(store->GetInt("level"), 4);
    // Matches neither stored spelling, so both keys must survive the delete.
    store->DeleteKey("LEVEL");
    EXPECT_TRUE(store->HasKey("Level"));
    EXPECT_TRUE(store->HasKey("level"));
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAll) {
    store->SetInt("a", 1);
    store->SetFloat("b", 2.f);
    store->SetString("c", "3");
    store->DeleteKey("a");
    // Deleting an absent key must also be silent, since a log line would fail TearDown.
    store->DeleteKey("never-written");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", 9), 9);
    EXPECT_TRUE(store->HasKey("b"));

    store->DeleteAll();
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(store->HasKey(key)) << key;
    EXPECT_EQ(store->GetFloat("b", 5.f), 5.f);
    EXPECT_EQ(store->GetString("c", "x"), "x");

    store->SetInt("a", 10);
    EXPECT_EQ(store->GetInt("a"), 10);
}

// The quote in the key would end a quoted SQL literal if keys were pasted into the statement.
// "keep" is written first so that a DELETE smuggled in by a later write would show as its loss.
TEST_F(SettingsStoreTest, KeysAndValuesAreDataNotSql) {
    const std::string sqlKey = "x'); DELETE FROM settings; --";
    // The explicit lengths count the embedded NUL (1 + 1 + 1 and 3 + 1 + 3); without them the
    // constructor would stop at it and store just "a" and "one".
    const std::string nulKey("a\0b", 3);
    const std::string nulValue("one\0two", 7);
    store->SetString("keep", "kept");
    store->SetString(sqlKey, "'; DROP TABLE settings; --");
    store->SetString(nulKey, nulValue);
    store->SetString("empty", "");
    store->SetString("unicode", "Traktor \xC3\xBC \xE2\x9C\x93");

    EXPECT_EQ(store->GetString("keep"), "kept");
    EXPECT_EQ(store->GetString(sqlKey), "'; DROP TABLE settings; --");
    EXPECT_EQ(store->GetString(nulKey), nulValue);
    // Would be true if the key "a\0b" had been cut at its NUL.
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("empty"));
    // The non-empty default tells a stored empty string from an absent key.
    EXPECT_EQ(store->GetString("empty", "def"), "");
    EXPECT_EQ(store->GetString("unicode"), "Traktor \xC3\xBC \xE2\x9C\x93");
}

} // namespace
} // namespace tf
