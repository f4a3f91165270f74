#include "platform/engine/Object.h"

#include "platform/engine/SceneStamp.h"

#include <array>
#include <memory>
#include <vector>

namespace tf {
namespace {
// Live objects by id. Ids only grow, so a stale handle can never see a newer object. Ids are handed out in
// order and objects mostly die with their scene, so the table is pages of consecutive ids: a lookup is two
// indexings, and a page goes once its last object has.
class LiveTable {
public:
    void Add(InstanceId id, Object* object) {
        const size_t page = id / kPageSize;
        if (page >= pages_.size()) pages_.resize(page + 1);
        if (!pages_[page]) pages_[page] = std::make_unique<Page>();
        pages_[page]->slots[id % kPageSize] = object;
        ++pages_[page]->live;
    }
    void Remove(InstanceId id) {
        Page* p = PageOf(id);
        if (!p || !p->slots[id % kPageSize]) return;
        p->slots[id % kPageSize] = nullptr;
        if (--p->live == 0) pages_[id / kPageSize].reset();
    }
    Object* Find(InstanceId id) const {
        const Page* p = PageOf(id);
        return p ? p->slots[id % kPageSize] : nullptr;
    }

private:
    static constexpr size_t kPageSize = 1024;
    struct Page {
        std::array<Object*, kPageSize> slots{};
        size_t live = 0;
    };
    Page* PageOf(InstanceId id) const {
        const size_t page = id / kPageSize;
        return page < pages_.size() ? pages_[page].get() : nullptr;
    }

    std::vector<std::unique_ptr<Page>> pages_;
};

// Never destroyed: objects held by statics are let go at exit, after any table destroyed in turn would be gone.
LiveTable& Live() {
    static LiveTable* const live = new LiveTable;
    return *live;
}
InstanceId g_nextId = 1;
} // namespace

Object::Object() : id_(g_nextId++) {
    Live().Add(id_, this);
    ++creations_;
    SceneStamp::Move();
}

Object::~Object() {
    Live().Remove(id_);
    ++deletions_;
    SceneStamp::Move();
}

Object* Object::FindById(InstanceId id) {
    if (id == 0) return nullptr;
    return Live().Find(id);
}

} // namespace tf
