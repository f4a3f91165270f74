#pragma once
// The self cross-promotion: the same single promo as the native-ad styled one, with an OK button that
// also opens the chosen app's store page.
#include "crosspromo/PromoHandler.h"

namespace tf {

class SelfCrossPromotionHandler : public PromoHandler {
public:
    // A descriptor download has been started in this run.
    static inline bool _updatesChecked = false;

    Ref<ui::Button> OkBtn;
    Ref<SceneObject> closeBtn;

    SelfCrossPromotionHandler();

    static std::optional<CrossPromoDescriptor> parseResponse(std::string_view json);
    Routine updateMoreAppsPage(std::string responseJson) { return acceptDescriptor(std::move(responseJson)); }

protected:
    SceneObject* closeControl() const override { return closeBtn.get(); }
    std::vector<ui::Button*> storeButtons() const override;
};

} // namespace tf
