#include "platform/render/QualitySettings.h"

#include <algorithm>

namespace tf {
namespace {
// The menu offers 1 (low), 3 (medium) and 6 (high); the other levels sit between them. On a GPU only the
// lowest level draws at a reduced size. A CPU rasteriser's cost follows the pixels shaded, so there every
// level draws smaller, the lower ones more so.
constexpr QualityLevel kLevels[QualitySettings::kLevelCount] = {
    {"Very Low", false, 0, 0.f, 0.6f, 150.f, false, false, 0.45f, 0, 0, 0},
    {"Low", false, 0, 0.f, 1.f, 200.f, false, false, 0.5f, 0, 0, 0},
    {"Medium Low", false, 0, 0.f, 1.f, 250.f, false, false, 0.55f, 0, 0, 0},
    {"Medium", false, 0, 0.f, 1.f, 300.f, false, false, 0.6f, 256, 0, 128},
    {"Medium High", true, 1024, 50.f, 1.f, 350.f, false, true, 0.65f, 256, 768, 128},
    {"High", true, 1024, 60.f, 1.f, 450.f, true, true, 0.7f, 512, 768, 256},
    {"Ultra", true, 1536, 70.f, 1.f, 600.f, true, true, 0.7f, 512, 1024, 256},
};
int g_level = QualitySettings::kDefaultLevel;
bool g_software = false;
} // namespace

int QualitySettings::GetQualityLevel() { return g_level; }

void QualitySettings::SetQualityLevel(int level) { g_level = std::clamp(level, 0, kLevelCount - 1); }

const QualityLevel& QualitySettings::Level(int level) { return kLevels[std::clamp(level, 0, kLevelCount - 1)]; }

bool QualitySettings::softwareRenderer() { return g_software; }

void QualitySettings::SetSoftwareRenderer(bool software) { g_software = software; }

bool QualitySettings::IsSoftwareRendererName(std::string_view renderer) {
    return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos ||
           renderer.find("swrast") != std::string_view::npos;
}

ScenePicture QualitySettings::Picture(const QualityLevel& level, bool software) {
    if (software) return {std::min(level.renderScale, level.softwareScale), false};
    return {level.renderScale, level.antiAliasing};
}

QualityLevel QualitySettings::ForRenderer(const QualityLevel& level, bool software) {
    QualityLevel drawn = level;
    if (software) {
        drawn.shadowResolution = std::min(level.shadowResolution, level.softwareShadowResolution);
        drawn.reflectionSize = std::min(level.reflectionSize, level.softwareReflectionSize);
    }
    return drawn;
}

} // namespace tf
