#pragma once
// UnifiedNativeAd: a native ad of the AdMob-style stand-in: the parts a screen lays out itself.
#include "platform/engine/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace tf {

class SceneObject;
class Texture2D;

// After Destroy every part reads empty.
class UnifiedNativeAd {
public:
    UnifiedNativeAd(std::string headline, std::string body, std::string callToAction,
                    std::vector<std::shared_ptr<Texture2D>> images, std::shared_ptr<Texture2D> adChoicesLogo);

    std::vector<std::shared_ptr<Texture2D>> GetImageTextures() const;
    std::string GetHeadlineText() const;
    std::string GetCallToActionText() const;
    std::shared_ptr<Texture2D> GetAdChoicesLogoTexture() const;
    std::string GetBodyText() const;
    // Makes the object the ad's call-to-action: its clicks count as the ad's. False after Destroy.
    bool RegisterCallToActionGameObject(SceneObject* object);
    void Destroy();

    SceneObject* callToActionObject() const { return callToAction_.get(); }
    bool destroyed() const { return destroyCount_ > 0; }
    // Calls of Destroy, a second one included (the network frees an ad once).
    int destroyCount() const { return destroyCount_; }

private:
    std::string headline_, body_, callToActionText_;
    std::vector<std::shared_ptr<Texture2D>> images_;
    std::shared_ptr<Texture2D> adChoices_;
    Ref<SceneObject> callToAction_;
    int destroyCount_ = 0;
};

} // namespace tf
