// A search by type skips the walk only when no live component is of the type, and finds what the walk finds
// as classes gain their first component and lose their last.
#include "common/EngineFixture.h"
#include "platform/engine/Script.h"

namespace tf {
namespace {

class Tool : public Script {};
class Spade : public Tool {};
class Rake : public Tool {};

class FindByType : public test::EngineFixture {
protected:
    template <class T>
    T* Made(const char* name, bool shown = true) {
        SceneObject* o = engine->CreateObject(name);
        o->SetActive(shown);
        return o->AddComponent<T>();
    }
    void Gone(Component* c) {
        engine->Destroy(c->gameObject());
        Step();
    }
};

TEST_F(FindByType, FollowsClassesAsTheirFirstComponentComesAndTheirLastGoes) {
    EXPECT_EQ(engine->FindObjectOfType<Tool>(), nullptr);
    Spade* first = Made<Spade>("first");
    Spade* second = Made<Spade>("second");
    EXPECT_EQ(engine->FindObjectOfType<Tool>(), first);

    // The first spade was the one asked about its class; the second still counts, for a type asked before and
    // for one asked for the first time.
    Gone(first);
    EXPECT_EQ(engine->FindObjectOfType<Tool>(), second);
    EXPECT_EQ(engine->FindObjectOfType<Spade>(), second);

    Gone(second);
    EXPECT_EQ(engine->FindObjectOfType<Tool>(), nullptr);
    EXPECT_TRUE(engine->FindObjectsOfType<Spade>().empty());

    // Hidden, a rake is there for a search that includes inactive objects only, until it is shown.
    Rake* rake = Made<Rake>("rake", /*shown=*/false);
    EXPECT_EQ(engine->FindObjectOfType<Tool>(), nullptr);
    EXPECT_EQ(engine->FindObjectOfType<Tool>(true), rake);
    rake->gameObject()->SetActive(true);
    EXPECT_EQ(engine->FindObjectOfType<Tool>(), rake);
    EXPECT_EQ(engine->FindObjectsOfType<Tool>(), std::vector<Tool*>{rake});
}

} // namespace
} // namespace tf
