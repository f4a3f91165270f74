#pragma once
// The more-apps list: clones the entry template into the content container, one row per entry.
#include "crosspromo/ItemContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"

namespace tf::Vantor512::MoreAppsPage {

class MoreAppsScrollController : public Component {
public:
    Prefab _itemTemplate;     // builds one entry; its root carries an ItemView
    Ref<SceneObject> _fitter; // the content container the entries are placed in
    float rowHeight = 120.f;  // the container grows by this much per entry

    void AddItem(const ItemContainer& entry);
    // Empties the list; the entries' objects go at the end of the frame.
    void ClearList();
    int ItemCount() const { return _itemCount; }

private:
    int _itemCount = 0;
};

} // namespace tf::Vantor512::MoreAppsPage
