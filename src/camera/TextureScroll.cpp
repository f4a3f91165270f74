#include "camera/TextureScroll.h"

#include "platform/engine/Time.h"
#include "platform/render/MeshRenderer.h"

namespace tf {

void TextureScroll::Start() { rend = GetComponent<MeshRenderer>(); }

void TextureScroll::Update() {
    // The offset grows without bound; the texture's wrap mode repeats it.
    const float distance = static_cast<float>(Time::time()) * scrollSpeed;
    if (MeshRenderer* r = rend.get()) r->material().SetMainTextureOffset(direction_ * distance);
}

} // namespace tf
