#pragma once
// ComponentType: a number for each component class, so a search by type asks "is this class a T" once per pair
// of classes instead of walking the type information on every component it looks at.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace tf {

class Component;

class ComponentType {
public:
    using Id = std::uint32_t;
    // The same number for T everywhere in the process, given out on first use; 0 is never given.
    template <class T>
    static Id Of() {
        static const Id id = Next();
        return id;
    }

private:
    static Id Next();
};

namespace detail {
// For each exact class number: 0 not asked yet, 1 a T, 2 not a T. Searches run on the engine's thread.
template <class T>
inline std::vector<std::uint8_t> isA;
} // namespace detail

// component as a T (its class or a base of it), nullptr when it is not one; like dynamic_cast, found by number.
template <class T, class C>
T* ComponentCast(C* component) {
    static_assert(std::is_same_v<std::remove_const_t<C>, Component>, "ComponentCast takes a Component");
    if (!component) return nullptr;
    if constexpr (std::is_base_of_v<std::remove_const_t<T>, Component>) {
        return component;
    } else {
        std::vector<std::uint8_t>& known = detail::isA<std::remove_const_t<T>>;
        const ComponentType::Id id = component->typeId();
        if (id == 0) return dynamic_cast<T*>(component); // not attached to an object yet
        if (id >= known.size()) known.resize(id + 1, 0);
        std::uint8_t& answer = known[id];
        if (answer == 0) answer = dynamic_cast<T*>(component) ? 1 : 2;
        if (answer == 2) return nullptr;
        if constexpr (std::is_base_of_v<Component, std::remove_const_t<T>>) return static_cast<T*>(component);
        else return dynamic_cast<T*>(component);
    }
}

} // namespace tf
