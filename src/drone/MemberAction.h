#pragma once
// MemberAction: a script's member function held as a callback that can be compared, and that lapses with its script.
#include "platform/engine/Ref.h"

#include <array>
#include <cstring>
#include <typeindex>

namespace tf {

// Two actions are equal when they call the same member function on the same object, so a listener can be
// recognised when it registers twice or unregisters. Once the object is destroyed the action does nothing.
template <class... Args>
class MemberAction {
public:
    template <class T>
    MemberAction(T* target, void (T::*method)(Args...))
        : target_(target), methodType_(typeid(method)), call_(&Call<T>) {
        static_assert(sizeof(method) <= sizeof(methodBytes_), "member function pointer too large");
        std::memcpy(methodBytes_.data(), &method, sizeof(method));
    }

    // False once the target is destroyed.
    bool alive() const { return target_.get() != nullptr; }
    void operator()(Args... args) const {
        if (Object* target = target_.get()) call_(target, methodBytes_, args...);
    }
    bool operator==(const MemberAction& o) const {
        return target_.id() == o.target_.id() && methodType_ == o.methodType_ && methodBytes_ == o.methodBytes_;
    }

private:
    using Bytes = std::array<unsigned char, 2 * sizeof(void*)>;

    template <class T>
    static void Call(Object* target, const Bytes& bytes, Args... args) {
        void (T::*method)(Args...);
        std::memcpy(&method, bytes.data(), sizeof(method));
        (static_cast<T*>(target)->*method)(args...);
    }

    Ref<Object> target_;
    std::type_index methodType_;
    Bytes methodBytes_{};
    void (*call_)(Object*, const Bytes&, Args...);
};

} // namespace tf
