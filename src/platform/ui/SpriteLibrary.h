#pragma once
// SpriteLibrary: the pictures images can name as their sprite (icons, buttons, panels), by name.
#include <memory>
#include <string>
#include <string_view>

namespace tf {
class Texture;
} // namespace tf

namespace tf::ui {

class SpriteLibrary {
public:
    // Adds or replaces the picture for name.
    static void Register(std::string name, std::shared_ptr<Texture> texture);
    // nullptr when no picture has that name.
    static std::shared_ptr<Texture> Find(std::string_view name);
    static void Clear();
};

} // namespace tf::ui
