#include "platform/render/QualitySettings.h"

#include <algorithm>

namespace tf {
namespace {
// The menu offers 1 (low), 3 (medium) and 6 (high); the other levels sit between them. Only the lowest
// level draws at a reduced size: in a software renderer at 1280 x 720 the scaling costs about what it
// saves, so it is kept for machines that need every pixel less.
constexpr QualityLevel kLevels[QualitySettings::kLevelCount] = {
    {"Very Low", false, 0, 0.f, 0.6f, 150.f, false, false},
    {"Low", false, 0, 0.f, 1.f, 200.f, false, false},
    {"Medium Low", false, 0, 0.f, 1.f, 250.f, false, false},
    {"Medium", false, 0, 0.f, 1.f, 300.f, false, false},
    {"Medium High", true, 1024, 50.f, 1.f, 350.f, false, true},
    {"High", true, 1024, 60.f, 1.f, 450.f, true, true},
    {"Ultra", true, 1536, 70.f, 1.f, 600.f, true, true},
};
int g_level = QualitySettings::kDefaultLevel;
} // namespace

int QualitySettings::GetQualityLevel() { return g_level; }

void QualitySettings::SetQualityLevel(int level) { g_level = std::clamp(level, 0, kLevelCount - 1); }

const QualityLevel& QualitySettings::Level(int level) { return kLevels[std::clamp(level, 0, kLevelCount - 1)]; }

} // namespace tf
