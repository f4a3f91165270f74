#pragma once
// QualitySettings: the graphics quality level (0 lowest .. 6 highest) and what each level turns on.
#include <string>

namespace tf {

// What the renderer does at one quality level.
struct QualityLevel {
    const char* name;
    bool shadows;          // directional shadow map drawn
    int shadowResolution;  // shadow map side, texels
    float shadowDistance;  // metres from the camera covered by the shadow map
    float renderScale;     // 3D scene drawn at this fraction of the window size, then scaled up
    float drawDistance;    // metres; farther objects are skipped (and the far plane is at most this)
    bool antiAliasing;     // edges smoothed by a pass over the finished picture
    bool skyClouds;        // clouds drift across the sky
};

class QualitySettings {
public:
    static constexpr int kLevelCount = 7;
    static constexpr int kDefaultLevel = 6;

    static int GetQualityLevel();
    // Levels outside 0..6 are clamped into range.
    static void SetQualityLevel(int level);
    static const QualityLevel& current() { return Level(GetQualityLevel()); }
    static const QualityLevel& Level(int level);
    static std::string LevelName(int level) { return Level(level).name; }

    static void ResetDefaults() { SetQualityLevel(kDefaultLevel); }
};

} // namespace tf
