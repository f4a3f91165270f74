/*
 * Keeps a vertical list whose row positions and container height both follow from _itemCount.
 * AddItem places a row and then raises the count; ClearList sets it back to zero, so the next row
 * starts at the top.
 */
#include "crosspromo/MoreAppsScrollController.h"

#include "crosspromo/ItemView.h"
#include "platform/engine/Log.h"
#include "platform/ui/Widget.h"

namespace tf::Vantor512::MoreAppsPage {

void MoreAppsScrollController::AddItem(const ItemContainer& entry) {
    SceneObject* fitter = _fitter.get();
    if (!fitter || !_itemTemplate) {
        Log::Error("MoreAppsScrollController: no list to add to");
        return;
    }
    SceneObject* clone = engine().Instantiate(_itemTemplate, Vector3{}, Quaternion::identity(), fitter);
    if (!clone) return;
    clone->transform().SetLocalPosition(Vector3{});
    clone->transform().SetLocalScale(Vector3{1.f, 1.f, 1.f});
    if (auto* view = clone->GetComponent<ItemView>()) {
        if (view->btn) view->btn->onClick.AddListener(entry.btnAction);
        if (view->appName) view->appName->text = entry.appName;
        if (view->icon) view->icon->texture = entry.sprite;
    }
    // Rows stack downwards and the container grows with them.
    if (auto* row = clone->GetComponent<ui::Widget>())
        row->anchoredPosition.y = static_cast<float>(_itemCount) * rowHeight;
    if (auto* content = fitter->GetComponent<ui::Widget>())
        content->sizeDelta.y = static_cast<float>(_itemCount + 1) * rowHeight;
    ++_itemCount;
}

void MoreAppsScrollController::ClearList() {
    _itemCount = 0;
    if (SceneObject* fitter = _fitter.get()) {
        Transform& content = fitter->transform();
        // Destroyed objects remain children until the frame ends, so the indices hold during the
        // loop. Entries added in the same frame are placed correctly because positions use
        // _itemCount, not childCount.
        for (int i = 0; i < content.childCount(); ++i) engine().Destroy(content.GetChild(i)->gameObject());
        if (auto* widget = fitter->GetComponent<ui::Widget>()) widget->sizeDelta.y = 0.f;
    }
}

} // namespace tf::Vantor512::MoreAppsPage
