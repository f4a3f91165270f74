#pragma once
// One entry handed to the more-apps list: its picture, title and what pressing it does.
#include "platform/render/Texture2D.h"

#include <functional>
#include <memory>
#include <string>

namespace tf::Vantor512::MoreAppsPage {

struct ItemContainer {
    std::shared_ptr<Texture2D> sprite;
    std::string appName;
    std::function<void()> btnAction;
};

} // namespace tf::Vantor512::MoreAppsPage
