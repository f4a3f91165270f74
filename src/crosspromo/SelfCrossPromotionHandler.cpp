/*
 * Binds the shared promo display to the self cross-promotion's cache files and its own update
 * flag, and adds the OK button to the store buttons.
 */
#include "crosspromo/SelfCrossPromotionHandler.h"

#include "crosspromo/SelfCrossPromoUtils.h"

namespace tf {

SelfCrossPromotionHandler::SelfCrossPromotionHandler()
    : PromoHandler(Vantor512::SelfCrossPromo::kSelfCrossPromoFiles, _updatesChecked) {}

std::optional<PromoHandler::CrossPromoDescriptor> SelfCrossPromotionHandler::parseResponse(std::string_view json) {
    return Parse(json, Vantor512::SelfCrossPromo::kSelfCrossPromoFiles);
}

std::vector<ui::Button*> SelfCrossPromotionHandler::storeButtons() const {
    // Either reference may be unset, so the list can hold two, one or no buttons.
    std::vector<ui::Button*> buttons = PromoHandler::storeButtons();
    if (ui::Button* ok = OkBtn.get()) buttons.push_back(ok);
    return buttons;
}

} // namespace tf
