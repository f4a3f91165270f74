/*
 * Holds the process's one shared RenderSettings object, built on first use.
 */
#include "platform/render/RenderSettings.h"

namespace tf {

RenderSettings& RenderSettings::current() {
    static RenderSettings settings;
    return settings;
}

} // namespace tf
