/*
 * Builds the More Games page and two promo panels under a given parent. Each builder makes its
 * widgets first, wires the buttons that open or hide things, then adds the handler script and
 * gives it its catalog address, log switch and widgets. The builders hold a BatchActivation object
 * until they return, so all of this wiring happens within one batch.
 */
#include "content/CrossPromoPanels.h"

#include "content/WidgetPrefabs.h"
#include "crosspromo/ItemLoader.h"
#include "crosspromo/ItemView.h"
#include "crosspromo/MoreAppsHandler.h"
#include "crosspromo/MoreAppsScrollController.h"
#include "crosspromo/NativeAdsHandler.h"
#include "crosspromo/SelfCrossPromotionHandler.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace tf::content {
namespace {
using namespace Vantor512::MoreAppsPage;

constexpr float kRowHeight = 110.f;
constexpr float kListWidth = 800.f;

// One list row: the whole row is the button, with the icon on the left and the title beside it.
SceneObject* MakeItem(Engine&, SceneObject* parent) {
    // The button is 100 high in a row pitch of 110, which leaves a gap of 10 between rows.
    ui::Button* button = MakeButton(parent, "Item", "", {0.f, 0.f, kListWidth, kRowHeight - 10.f}, MenuPalette::panel);
    SceneObject* row = button->gameObject();
    SceneObject* iconObject = MakePanel(row, "Icon", {10.f, 5.f, kRowHeight - 20.f, kRowHeight - 20.f}, Color::white());
    auto* icon = iconObject->GetComponent<ui::Image>();
    // Lets a press on the icon reach the row's button instead of stopping at the picture.
    icon->raycastTarget = false;
    auto* view = row->AddComponent<ItemView>();
    view->icon = icon;
    // The title starts at 110 + 10 = 120 and is 800 - 110 - 20 = 670 wide, so it ends 10 short of
    // the row's right edge.
    view->appName =
        MakeLabel(row, "AppName", "", {kRowHeight + 10.f, 0.f, kListWidth - kRowHeight - 20.f, kRowHeight - 10.f}, 28);
    view->btn = button;
    return row;
}

// A root for a promo: lays out its children at rect without drawing or taking hits itself.
SceneObject* MakePromoRoot(SceneObject* parent, std::string name, const ui::Rect& rect) {
    SceneObject* root = MakePanel(parent, std::move(name), rect, Color::clear());
    root->GetComponent<ui::Image>()->raycastTarget = false;
    return root;
}

// The promo's icon, hidden until a promo is shown; pressing it is the play button.
ui::Button* MakePromoIcon(SceneObject* root, const ui::Rect& rect) {
    // The height is used for both sides, so the icon is a square at the panel's left end: a 300 by
    // 120 panel gets a 120 by 120 icon.
    SceneObject* object = MakePanel(root, "PromoImage", {0.f, 0.f, rect.height, rect.height}, Color::white());
    // Only the image component is switched off; the object and its button stay active.
    object->GetComponent<ui::Image>()->SetEnabled(false);
    return object->AddComponent<ui::Button>();
}

// The listener keeps a Ref and not the raw pointer, so a click after the target is gone does
// nothing.
void HideOnClick(ui::Button* button, SceneObject* target) {
    button->onClick.AddListener([ref = Ref<SceneObject>(target)] {
        if (SceneObject* t = ref.get()) t->SetActive(false);
    });
}
} // namespace

MoreAppsHandler* BuildMoreAppsPage(SceneObject* parent, const CrossPromoConfig& config, const ui::Rect& buttonRect) {
    Engine& engine = parent->engine();
    auto batch = engine.BatchActivation();
    SceneObject* root = parent->CreateChild("MoreApps");

    ui::Button* open = MakeButton(root, "MoreAppsBtn", "More Games", buttonRect, ui::Icon::Gamepad);
    // The page is hidden on its own. The open button and the scripts added below sit on or under
    // root, outside the page, so closing it does not deactivate them.
    SceneObject* page = MakeFullPanel(root, "MoreAppsPage", MenuPalette::backdrop, false);
    MakeTitle(page, "Title", "More Games", {240.f, 20.f, 600.f, 70.f}, 40);
    // Starts with no height and no rows; the list controller gets it below as _fitter, together
    // with MakeItem for making a row.
    SceneObject* content = MakePanel(page, "Content", {240.f, 100.f, kListWidth, 0.f}, Color::clear());
    content->GetComponent<ui::Image>()->raycastTarget = false;
    ui::Button* close = MakeButton(page, "CloseBtn", "Close", {1100.f, 20.f, 150.f, 60.f});
    close->cancel = true;
    HideOnClick(close, page);
    open->onClick.AddListener([ref = Ref<SceneObject>(page)] {
        if (SceneObject* p = ref.get()) p->SetActive(true);
    });

    auto* loader = root->AddComponent<ItemLoader>();
    // The icons are painted here, once for each app, when the page is built.
    for (const BuiltInApp& app : config.builtInApps)
        loader->AndroidApps.push_back({MakeAppIcon(app.color, app.picture), app.name, app.id});
    auto* list = root->AddComponent<MoreAppsScrollController>();
    list->_itemTemplate = MakeItem;
    list->_fitter = content;
    list->rowHeight = kRowHeight;
    auto* handler = root->AddComponent<MoreAppsHandler>();
    handler->configFileUrl = config.moreAppsUrl;
    handler->logOn = config.logOn;
    handler->_moreAppsBtn = open;
    return handler;
}

NativeAdsHandler* BuildNativeAdsPanel(SceneObject* parent, const CrossPromoConfig& config, const ui::Rect& rect) {
    auto batch = parent->engine().BatchActivation();
    SceneObject* root = MakePromoRoot(parent, "NativeAdsPanel", rect);
    ui::Button* play = MakePromoIcon(root, rect);
    // Placed from the panel's right edge and hidden at first; the handler receives the object as
    // closeButton.
    ui::Button* close = MakeButton(root, "CloseButton", "X", {rect.width - 40.f, 0.f, 40.f, 40.f});
    close->gameObject()->SetActive(false);
    // This hides the whole panel, and with it the handler, which sits on the same root.
    HideOnClick(close, root);

    auto* handler = root->AddComponent<NativeAdsHandler>();
    handler->configFileUrl = config.nativeAdsUrl;
    handler->logOn = config.logOn;
    handler->PromoImage = play->GetComponent<ui::Image>();
    handler->PlayBtn = play;
    handler->closeButton = close->gameObject();
    return handler;
}

SelfCrossPromotionHandler* BuildSelfCrossPromoPanel(SceneObject* parent, const CrossPromoConfig& config,
                                                    const ui::Rect& rect) {
    auto batch = parent->engine().BatchActivation();
    SceneObject* root = MakePromoRoot(parent, "SelfCrossPromoPanel", rect);
    ui::Button* play = MakePromoIcon(root, rect);
    const float side = rect.height;
    // The frame takes the width the square icon leaves, and its children are placed relative to
    // it. In a 300 by 120 panel it starts at x = 120 and is 180 wide, with the X at 140 and an OK
    // button 160 wide at y = 60.
    SceneObject* frame =
        MakePanel(root, "CloseBtn", {side, 0.f, rect.width - side, rect.height}, MenuPalette::panel, false);
    HideOnClick(MakeButton(frame, "Close", "X", {rect.width - side - 40.f, 0.f, 40.f, 40.f}), root);
    ui::Button* ok = MakeButton(frame, "OkBtn", "OK", {10.f, rect.height - 60.f, rect.width - side - 20.f, 50.f});

    auto* handler = root->AddComponent<SelfCrossPromotionHandler>();
    handler->configFileUrl = config.selfCrossPromoUrl;
    handler->logOn = config.logOn;
    handler->PromoImage = play->GetComponent<ui::Image>();
    handler->PlayBtn = play;
    handler->OkBtn = ok;
    // The handler's closeBtn is the whole frame and not the X alone, so showing or hiding it takes
    // both the X and OK along.
    handler->closeBtn = frame;
    return handler;
}

} // namespace tf::content
