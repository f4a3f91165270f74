#pragma once
// Shared display of the two single-app promos: one randomly chosen app's icon, and store buttons that
// gain an action for it each time the catalog is shown.
#include "crosspromo/CatalogHandler.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <random>
#include <vector>

namespace tf {

class PromoHandler : public CatalogHandler {
public:
    using CrossPromoDescriptor = CatalogDescriptor;

    Ref<ui::Image> PromoImage;
    Ref<ui::Button> PlayBtn;
    int randomNumberofApps = 0; // index of the chosen app
    std::string id;             // store identifier of the chosen app

    Routine updateUI(bool forceReplace) override;

protected:
    using CatalogHandler::CatalogHandler;
    // The promo's close control.
    virtual SceneObject* closeControl() const = 0;
    // Every button that opens the chosen app's store page.
    virtual std::vector<ui::Button*> storeButtons() const;

private:
    // Shows the picture with the close control, or hides both when there is none to show.
    void ShowPromo(const std::shared_ptr<Texture2D>& picture);

    std::mt19937 random_{std::random_device{}()};
};

} // namespace tf
