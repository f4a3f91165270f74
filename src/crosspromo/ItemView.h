#pragma once
// The widgets of one more-apps list entry, found on the entry's root object.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tf::Vantor512::MoreAppsPage {

class ItemView : public Component {
public:
    Ref<ui::Image> icon;
    Ref<ui::Text> appName;
    Ref<ui::Button> btn;
};

} // namespace tf::Vantor512::MoreAppsPage
