/*
 * Holds the texts and textures of a native ad and hands them out by value until it is destroyed.
 * Each getter checks destroyed() first, which turns true at the first Destroy and stays so,
 * because the count behind it only grows.
 */
#include "platform/adsdk/UnifiedNativeAd.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/Texture2D.h"

namespace tf {

UnifiedNativeAd::UnifiedNativeAd(std::string headline, std::string body, std::string callToAction,
                                 std::vector<std::shared_ptr<Texture2D>> images,
                                 std::shared_ptr<Texture2D> adChoicesLogo)
    : headline_(std::move(headline)), body_(std::move(body)), callToActionText_(std::move(callToAction)),
      images_(std::move(images)), adChoices_(std::move(adChoicesLogo)) {}

std::vector<std::shared_ptr<Texture2D>> UnifiedNativeAd::GetImageTextures() const {
    return destroyed() ? std::vector<std::shared_ptr<Texture2D>>{} : images_;
}

std::string UnifiedNativeAd::GetHeadlineText() const { return destroyed() ? std::string() : headline_; }

std::string UnifiedNativeAd::GetCallToActionText() const { return destroyed() ? std::string() : callToActionText_; }

std::shared_ptr<Texture2D> UnifiedNativeAd::GetAdChoicesLogoTexture() const {
    return destroyed() ? nullptr : adChoices_;
}

std::string UnifiedNativeAd::GetBodyText() const { return destroyed() ? std::string() : body_; }

bool UnifiedNativeAd::RegisterCallToActionGameObject(SceneObject* object) {
    // Null is refused and leaves an earlier registration in place; another object replaces it.
    if (destroyed() || !object) return false;
    callToAction_ = object;
    return true;
}

void UnifiedNativeAd::Destroy() {
    ++destroyCount_;
    // The texts stay in memory, hidden by the getters. Textures a caller already got live on
    // through its own shared_ptr.
    images_.clear();
    adChoices_.reset();
    callToAction_.reset();
}

} // namespace tf
