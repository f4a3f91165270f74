#pragma once
// The more-apps page: lists every app of its catalog (built-in entries until one is downloaded) and shows
// the button that opens the page only while the list has entries.
#include "crosspromo/CatalogHandler.h"
#include "crosspromo/ItemContainer.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace tf {

namespace Vantor512::MoreAppsPage {
class MoreAppsScrollController;
} // namespace Vantor512::MoreAppsPage

class MoreAppsHandler : public CatalogHandler {
public:
    using MoreAppsDescriptor = CatalogDescriptor;
    using ItemContainer = Vantor512::MoreAppsPage::ItemContainer;

    // A descriptor download has been started in this run.
    static inline bool _updatesChecked = false;

    Ref<ui::Button> _moreAppsBtn;

    MoreAppsHandler();

    static std::optional<MoreAppsDescriptor> parseResponse(std::string_view json);
    Routine updateMoreAppsPage(std::string responseJson) { return acceptDescriptor(std::move(responseJson)); }
    Routine updateUI(bool forceReplace) override;
    // Lists the built-in entries of the ItemLoader on this object, except the running app's own.
    void loadStaticItems();

protected:
    void Start() override;

private:
    Vantor512::MoreAppsPage::MoreAppsScrollController* list() const;
    void ShowButton(bool show);
};

} // namespace tf
