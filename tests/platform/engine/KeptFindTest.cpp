// A kept FindObjectOfType result always equals a fresh search, whatever changed in the scene since.
#include "platform/engine/KeptFind.h"
#include "common/EngineFixture.h"
#include "platform/engine/Script.h"

#include <functional>

namespace tf {
namespace {

class Marked : public Script {};

class KeptFindTest : public test::EngineFixture {};

TEST_F(KeptFindTest, FollowsEveryChangeThatAltersTheFirstMatch) {
    // zero is made first and starts without a Marked, so giving it one later puts a new match in
    // front of a.
    SceneObject* zero = engine->CreateObject("zero");
    SceneObject* first = engine->CreateObject("first");
    SceneObject* second = engine->CreateObject("second");
    Marked* a = first->AddComponent<Marked>();
    second->AddComponent<Marked>();
    SceneObject* parent = engine->CreateObject("parent");
    KeptFind<Marked> kept;
    ASSERT_EQ(kept.Get(*engine), a);

    // Each change alters what a fresh search finds.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"first hidden", [&] { first->SetActive(false); }},
        {"first shown", [&] { first->SetActive(true); }},
        {"its script switched off", [&] { a->SetEnabled(false); }},
        {"its script switched on", [&] { a->SetEnabled(true); }},
        {"an ancestor hidden",
         [&] {
             // Once first hangs under parent, hiding parent hides a with it, and the search falls
             // to the script on second.
             first->transform().SetParent(&parent->transform());
             parent->SetActive(false);
         }},
        {"the ancestor shown", [&] { parent->SetActive(true); }},
        {"a script added on an earlier object", [&] { zero->AddComponent<Marked>(); }},
        {"that object destroyed",
         [&] {
             engine->Destroy(zero);
             Step();
         }},
        {"every match destroyed",
         [&] {
             // first has been a child of parent since the ancestor step, so destroying parent
             // takes a with it and leaves no match.
             engine->Destroy(parent);
             engine->Destroy(second);
             Step();
         }},
        {"a new one made", [&] { engine->CreateObject("late")->AddComponent<Marked>(); }},
    };
    // The entries build on one another. The match goes from a to second's script and back three
    // times, then to zero's, back to a, to null and to the one on late. Comparing with the
    // previous result shows that a kept value which missed the change would be caught.
    Marked* before = a;
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        Marked* fresh = engine->FindObjectOfType<Marked>();
        EXPECT_NE(fresh, before) << "the change did not alter the search";
        EXPECT_EQ(kept.Get(*engine), fresh);
        before = fresh;
    }
}

} // namespace
} // namespace tf
