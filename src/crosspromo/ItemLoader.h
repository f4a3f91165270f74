#pragma once
// The built-in more-apps entries, shown until a downloaded catalog is available.
#include "platform/engine/Component.h"
#include "platform/render/Texture2D.h"

#include <memory>
#include <string>
#include <vector>

namespace tf::Vantor512::MoreAppsPage {

// One built-in entry.
struct ItemElement {
    std::shared_ptr<Texture2D> AppIcon;
    std::string AppName;
    std::string AppId;
};

class ItemLoader : public Component {
public:
    std::vector<ItemElement> AndroidApps;
    std::vector<ItemElement> IosApps; // kept with the scene data; this platform never shows them
};

} // namespace tf::Vantor512::MoreAppsPage
