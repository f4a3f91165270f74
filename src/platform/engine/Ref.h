#pragma once
// Weak handle to an engine object: reads as none once the target is destroyed.
#include "platform/engine/Assert.h"
#include "platform/engine/Object.h"

#include <cstdint>
#include <type_traits>

namespace tf {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->GetInstanceID() : 0), ptr_(target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // The target, or nullptr when it is none or destroyed. The live-object table is asked again only after
    // some object was deleted.
    T* get() const {
        if (id_ == 0) return nullptr;
        const std::uint64_t deletions = Object::DeletionCount();
        if (aliveAt_ != deletions) {
            if (Object::FindById(id_) == nullptr) return nullptr;
            aliveAt_ = deletions;
        }
        return ptr_;
    }
    // Only for a live target: a handle that may be empty or dead is read with get() or tested first.
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    explicit operator bool() const { return get() != nullptr; }
    InstanceId id() const { return id_; }
    void reset() { *this = Ref(); }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* Live() const {
        T* target = get();
        TF_ASSERT(target != nullptr, "a Ref was used after its target was destroyed (or was never set)");
        return target;
    }

    InstanceId id_ = 0;
    T* ptr_ = nullptr;
    // The deletion count at which the target was last found alive; 0: not yet.
    mutable std::uint64_t aliveAt_ = 0;
};

} // namespace tf
