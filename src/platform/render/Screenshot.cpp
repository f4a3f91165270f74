/*
 * Copies the window's back buffer into memory, makes it opaque and writes it as a PNG. It needs a
 * current GL context and must run before the buffers are swapped, since the back buffer's content
 * is undefined afterwards. Framebuffer 0 stays bound for reading when it returns.
 */
#include "platform/render/Screenshot.h"

#include "platform/engine/Log.h"

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <vector>

namespace tf::gl {

bool SaveScreenshot(const std::filesystem::path& file, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    // Widening to size_t before multiplying keeps large sizes from overflowing int.
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Rows come without padding, matching the width * 4 stride given to the PNG writer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255; // the window has no meaningful alpha
    // GL's first row is the bottom one; PNG starts at the top.
    stbi_flip_vertically_on_write(1);
    const int ok = stbi_write_png(file.string().c_str(), width, height, 4, pixels.data(), width * 4);
    // The flip flag is global to stb, so it is cleared for other image writers.
    stbi_flip_vertically_on_write(0);
    if (!ok) {
        Log::Error("Cannot write screenshot " + file.string());
        return false;
    }
    Log::Info("Screenshot saved to " + file.string());
    return true;
}

} // namespace tf::gl
