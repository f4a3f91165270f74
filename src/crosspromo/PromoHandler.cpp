/*
 * Refreshes the app icons, then picks one catalog entry at random, shows its icon and hooks the
 * store buttons to it. The pick is kept in randomNumberofApps and id, which the icon and button
 * steps read afterwards. Without a descriptor the routine ends before touching the display.
 */
#include "crosspromo/PromoHandler.h"

#include "platform/files/Files.h"
#include "platform/net/Application.h"

namespace tf {

Routine PromoHandler::updateUI(bool forceReplace) {
    if (!_currentDesc) {
        LogError("desciptor is NULL");
        co_return;
    }
    for (int i = 0; i < _currentDesc->AppsCount; ++i) {
        if (forceReplace || !Files::Exists(files_.GetImagePath(i))) {
            const bool fetched = co_await downloadImage(i);
            if (!fetched) LogError("Failded to load image");
        }
    }
    if (_currentDesc->AppsCount > 0) {
        // Both bounds are inclusive, so three apps give 0, 1 or 2. The check for a positive count
        // must come first, because an empty catalog would make the range 0 to -1.
        std::uniform_int_distribution<int> pick(0, _currentDesc->AppsCount - 1);
        randomNumberofApps = pick(random_);
        id = _currentDesc->Items[static_cast<size_t>(randomNumberofApps)].Id;
        // The running app is never promoted to itself; an icon that is missing or broken shows no promo either.
        StartIconPass();
        std::shared_ptr<Texture2D> icon;
        if (id != Application::identifier()) icon = iconOf(randomNumberofApps);
        ShowPromo(icon);
        for (ui::Button* button : storeButtons()) button->onClick.AddListener(getBtnAction(id));
    } else {
        ShowPromo(nullptr);
    }
    if (needsUpdateCheck(forceReplace)) checkForUpdates();
}

std::vector<ui::Button*> PromoHandler::storeButtons() const {
    if (ui::Button* play = PlayBtn.get()) return {play};
    return {};
}

void PromoHandler::ShowPromo(const std::shared_ptr<Texture2D>& picture) {
    if (SceneObject* close = closeControl()) close->SetActive(picture != nullptr);
    if (ui::Image* image = PromoImage.get()) {
        image->SetEnabled(picture != nullptr);
        if (picture) image->texture = picture;
    }
}

} // namespace tf
