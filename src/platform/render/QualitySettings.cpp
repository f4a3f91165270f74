#include "platform/render/QualitySettings.h"

#include <algorithm>

namespace tf {
namespace {
// The menu offers 1 (low), 3 (medium) and 6 (high); the other levels sit between them.
constexpr QualityLevel kLevels[QualitySettings::kLevelCount] = {
    {"Very Low", false, 0, 0.f, 0.6f, 150.f, 0},
    {"Low", false, 0, 0.f, 0.75f, 200.f, 0},
    {"Medium Low", false, 0, 0.f, 0.85f, 250.f, 0},
    {"Medium", false, 0, 0.f, 1.f, 300.f, 0},
    {"Medium High", true, 1024, 50.f, 1.f, 350.f, 0},
    {"High", true, 1024, 60.f, 1.f, 450.f, 2},
    {"Ultra", true, 1536, 70.f, 1.f, 600.f, 2},
};
int g_level = QualitySettings::kDefaultLevel;
} // namespace

int QualitySettings::GetQualityLevel() { return g_level; }

void QualitySettings::SetQualityLevel(int level) { g_level = std::clamp(level, 0, kLevelCount - 1); }

const QualityLevel& QualitySettings::Level(int level) { return kLevels[std::clamp(level, 0, kLevelCount - 1)]; }

} // namespace tf
