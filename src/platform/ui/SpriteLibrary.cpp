/*
 * Keeps one process-wide map from names to shared textures; a caller that holds a found texture
 * keeps it alive after Clear or a replacement.
 */
#include "platform/ui/SpriteLibrary.h"

#include "platform/render/Texture.h"

#include <map>

namespace tf::ui {
namespace {
// A function-local static is built on first use, so registering during another file's static
// initialisation works.
std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Sprites() {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> sprites;
    return sprites;
}
} // namespace

void SpriteLibrary::Register(std::string name, std::shared_ptr<Texture> texture) {
    Sprites()[std::move(name)] = std::move(texture);
}

std::shared_ptr<Texture> SpriteLibrary::Find(std::string_view name) {
    auto it = Sprites().find(name);
    return it == Sprites().end() ? nullptr : it->second;
}

void SpriteLibrary::Clear() { Sprites().clear(); }

} // namespace tf::ui
