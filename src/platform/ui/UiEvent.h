#pragma once
// A list of actions a widget runs when it fires (a button's clicks, a slider's value changes).
#include "platform/engine/Ref.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace tf::ui {

template <class... Args>
class UiEvent {
public:
    using Action = std::function<void(Args...)>;

    void AddListener(Action action) {
        if (action) actions_.push_back(std::move(action));
    }
    // Calls op on target with the event's arguments; skipped once target is destroyed.
    template <class T>
    void AddListener(T* target, void (T::*op)(Args...)) {
        AddListener([ref = Ref<T>(target), op](Args... args) {
            if (T* t = ref.get()) (t->*op)(args...);
        });
    }
    // Calls op on target with an argument fixed when binding (a price, a level number, ...).
    template <class T, class P>
    requires(sizeof...(Args) == 0) void AddListener(T* target, void (T::*op)(P),
                                                    std::type_identity_t<std::decay_t<P>> argument) {
        AddListener([ref = Ref<T>(target), op, argument] {
            if (T* t = ref.get()) (t->*op)(argument);
        });
    }
    void RemoveAllListeners() { actions_.clear(); }
    size_t listenerCount() const { return actions_.size(); }

    // Runs every action in the order added. Works on a copy: an action may add listeners or clear the list.
    void Invoke(Args... args) const {
        const std::vector<Action> actions = actions_;
        for (const Action& a : actions) a(args...);
    }

private:
    std::vector<Action> actions_;
};

} // namespace tf::ui
