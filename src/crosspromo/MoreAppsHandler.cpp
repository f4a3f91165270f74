/*
 * Fills the more-apps list in two stages. Start hides the button, lists the built-in entries, and
 * then lets the base class load or download the catalog. updateUI later swaps those entries for
 * the catalog's, one by one as icons become ready. If no icon can be shown, the earlier entries
 * stay.
 */
#include "crosspromo/MoreAppsHandler.h"

#include "crosspromo/ItemLoader.h"
#include "crosspromo/MoreAppsScrollController.h"
#include "crosspromo/MoreAppsUtils.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/net/Application.h"

namespace tf {
using namespace Vantor512::MoreAppsPage;

// The flag is static, so a handler created by a later scene load sees that this run's check was
// already made.
MoreAppsHandler::MoreAppsHandler() : CatalogHandler(kMoreAppsFiles, _updatesChecked) {}

std::optional<MoreAppsHandler::MoreAppsDescriptor> MoreAppsHandler::parseResponse(std::string_view json) {
    return Parse(json, kMoreAppsFiles);
}

void MoreAppsHandler::Start() {
    ShowButton(false);
    loadStaticItems();
    CatalogHandler::Start();
}

void MoreAppsHandler::loadStaticItems() {
    auto* loader = GetComponent<ItemLoader>();
    MoreAppsScrollController* items = list();
    if (!loader || !items) return;
    for (const ItemElement& app : loader->AndroidApps)
        if (app.AppId != Application::identifier()) items->AddItem({app.AppIcon, app.AppName, getBtnAction(app.AppId)});
    if (items->ItemCount() > 0) ShowButton(true);
    engine().Destroy(loader, 0.1f);
}

Routine MoreAppsHandler::updateUI(bool forceReplace) {
    if (!_currentDesc) {
        LogError("desciptor is NULL");
        co_return;
    }
    MoreAppsScrollController* items = list();
    bool cleared = false;
    StartIconPass();
    for (int i = 0; i < _currentDesc->AppsCount; ++i) {
        if (forceReplace || !Files::Exists(files_.GetImagePath(i))) {
            // A forced pass fetches even icons already on disk, because the same position may now
            // belong to a different app.
            const bool fetched = co_await downloadImage(i);
            if (!fetched) {
                LogError("Failded to load image");
                continue;
            }
        }
        auto sprite = iconOf(i);
        if (!sprite || !items) continue;
        // The entries shown so far give way only once the first new one is ready.
        if (!cleared) {
            items->ClearList();
            cleared = true;
        }
        // Looked up after the download has finished, so the reference is not held while the
        // coroutine is suspended.
        const AppItem& app = _currentDesc->Items[static_cast<size_t>(i)];
        if (app.Id != Application::identifier()) items->AddItem({sprite, app.AppTitle, getBtnAction(app.Id)});
    }
    ShowButton(items && items->ItemCount() > 0);
    // A cached catalog is shown first and checked for a newer version afterwards. A forced pass
    // skips this, as it comes from a download just accepted.
    if (needsUpdateCheck(forceReplace)) checkForUpdates();
}

MoreAppsScrollController* MoreAppsHandler::list() const { return GetComponent<MoreAppsScrollController>(); }

void MoreAppsHandler::ShowButton(bool show) {
    if (ui::Button* button = _moreAppsBtn.get()) button->gameObject()->SetActive(show);
}

} // namespace tf
