#include "platform/render/detail/GlLimits.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace tf::gl {

int MaxFramebufferSide() {
    GLint texture = 0, renderbuffer = 0;
    GLint viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    int side = kMaxFramebufferSide;
    // A limit of 0 means the query failed; the others still bound the size.
    for (const GLint limit : {texture, renderbuffer, viewport[0], viewport[1]})
        if (limit > 0) side = std::min(side, static_cast<int>(limit));
    return side;
}

} // namespace tf::gl
