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

    // Live attached components, counted by exact class (in every engine); called as one is attached and deleted.
    static void Attached(Component& component);
    static void Detached(const Component& component);
    // False only when no live attached component is a T, so a search for one can stop before it starts.
    template <class T>
    static bool AnyMayBe();

private:
    // For each class number: how many are alive, and one of them (null when the one kept was deleted) to ask
    // whether its class is a T. version moves when a class gains its first live component or loses its last.
    struct Population {
        std::vector<std::uint32_t> count;
        std::vector<Component*> sample;
        std::uint64_t version = 1;
    };
    static Population& Live();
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

template <class T>
bool ComponentType::AnyMayBe() {
    static std::uint64_t seen = 0;
    static bool any = true;
    const Population& live = Live();
    if (seen == live.version) return any;
    bool found = false;
    for (Id id = 1; id < live.count.size() && !found; ++id) {
        if (live.count[id] == 0) continue;
        if (!live.sample[id]) return true; // none of the class to ask: only a search can tell
        found = ComponentCast<T>(live.sample[id]) != nullptr;
    }
    seen = live.version;
    any = found;
    return any;
}

} // namespace tf
