// Objects found by id: every live one, none that has gone, across many ids made and dropped.
#include "platform/engine/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tf {
namespace {

class Plain : public Object {};

TEST(ObjectLookup, FindsTheLivingAndNoneOfTheGoneAcrossManyIds) {
    std::vector<std::unique_ptr<Plain>> objects;
    for (int i = 0; i < 5000; ++i) objects.push_back(std::make_unique<Plain>());
    std::vector<InstanceId> gone;
    // Whole runs of consecutive ids die (a scene unloading), and scattered ones (a destroyed pickup).
    for (size_t i = 0; i < objects.size(); ++i) {
        if ((i >= 1000 && i < 3500) || i % 7 == 0) {
            gone.push_back(objects[i]->GetInstanceID());
            objects[i].reset();
        }
    }
    for (int i = 0; i < 500; ++i) objects.push_back(std::make_unique<Plain>());
    for (const auto& o : objects) {
        if (o) {
            EXPECT_EQ(Object::FindById(o->GetInstanceID()), o.get());
        }
    }
    for (InstanceId id : gone) EXPECT_EQ(Object::FindById(id), nullptr) << id;
    EXPECT_EQ(Object::FindById(0), nullptr);
    EXPECT_EQ(Object::FindById(objects.back()->GetInstanceID() + 1000000), nullptr) << "an id not yet handed out";
}

} // namespace
} // namespace tf
