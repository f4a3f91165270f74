/*
 * Keeps the clamped size, depth and wanted flag of a picture; Release also drops the storage.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>

namespace tf {
namespace {
constexpr int kMaxSide = 8192;
} // namespace

// Depth rounds up: 1 becomes 16, 17 becomes 24, and 32 drops to 24.
RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::clamp(width, 1, kMaxSide)), height_(std::clamp(height, 1, kMaxSide)),
      depthBits_(depthBits <= 0 ? 0 : (depthBits <= 16 ? 16 : 24)) {}

bool RenderTexture::Create() {
    created_ = true;
    return true;
}

void RenderTexture::Release() {
    created_ = false;
    gpu().resource.reset();
}

} // namespace tf
