#include "platform/render/detail/GlContext.h"

#include "platform/engine/Log.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <string>

namespace tf::gl {
namespace {
bool g_alive = false;
// A fault that repeats every frame would flood the log; the first few are enough.
int g_errorsLeft = 20;
} // namespace

bool ContextAlive() { return g_alive; }
void SetContextAlive(bool alive) { g_alive = alive; }

bool CheckErrors(const char* where) {
    bool ok = true;
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%04X", e);
        if (g_errorsLeft > 0) {
            --g_errorsLeft;
            Log::Error(std::string("GL error ") + code + " at " + where);
        }
        ok = false;
    }
    return ok;
}

} // namespace tf::gl
