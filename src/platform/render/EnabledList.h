#pragma once
// EnabledList: the live, enabled components of one kind (cameras, lights, renderers), in enable order,
// so the renderer need not search every object each frame.
#include "platform/engine/Engine.h"

#include <algorithm>
#include <vector>

namespace tf {

template <class T>
class EnabledList {
public:
    static void Add(T* item) {
        auto& l = Items();
        if (std::find(l.begin(), l.end(), item) == l.end()) l.push_back(item);
    }
    static void Remove(T* item) { std::erase(Items(), item); }
    // Items of that engine, in the order they were enabled.
    static std::vector<T*> Of(const Engine& engine) {
        std::vector<T*> out;
        for (T* item : Items())
            if (&item->engine() == &engine) out.push_back(item);
        return out;
    }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

} // namespace tf
