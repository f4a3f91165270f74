#pragma once
// LevelTexture: the terrain texture set of one crop mode.
#include "platform/render/Texture.h"

#include <memory>

namespace tf {

struct LevelTexture {
    std::shared_ptr<Texture> rock;
    std::shared_ptr<Texture> path;
    std::shared_ptr<Texture> pathUnder;
    std::shared_ptr<Texture> ParkingPoint;
    std::shared_ptr<Texture> Tree;
    std::shared_ptr<Texture> wall2;
    std::shared_ptr<Texture> wall3;
};

} // namespace tf
