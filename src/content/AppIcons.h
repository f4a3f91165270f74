#pragma once
// AppIcons: the built-in pictures of the maker's apps on the More Games page, drawn in code.
#include "platform/math/Color.h"
#include "platform/render/Texture2D.h"

#include <memory>

namespace tf::content {

// What an app's icon shows, in white on its colour.
enum class AppPicture { Tractor, Truck, Harvester, Bus };

// A square icon with rounded corners: the app's colour, lighter towards the top left, with its picture.
std::shared_ptr<Texture2D> MakeAppIcon(const Color& color, AppPicture picture);

} // namespace tf::content
