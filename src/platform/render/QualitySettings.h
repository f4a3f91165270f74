#pragma once
// QualitySettings: the graphics quality level (0 lowest .. 6 highest) and what each level turns on.
#include <string>
#include <string_view>

namespace tf {

// What the renderer does at one quality level.
struct QualityLevel {
    const char* name;
    bool shadows;         // directional shadow map drawn
    int shadowResolution; // shadow map side, texels
    float shadowDistance; // metres from the camera covered by the shadow map
    float renderScale;    // 3D scene drawn at this fraction of the window size, then scaled up
    float drawDistance;   // metres; farther objects are skipped (and the far plane is at most this)
    bool antiAliasing;    // edges smoothed by a pass over the finished picture
    bool skyClouds;       // clouds drift across the sky
    float softwareScale;  // renderScale when the pixels are shaded by the CPU
    int reflectionSize;   // side of a mirroring water's picture, texels; 0: water does not mirror
    // What a CPU rasteriser draws instead: its cost follows the texels filled, and the rippled water and the
    // soft shadow edges hide the coarser pictures.
    int softwareShadowResolution;
    int softwareReflectionSize;
};

// How the 3D scene of one frame is drawn onto the window.
struct ScenePicture {
    float scale;    // of the window's size
    bool smoothing; // the edge-smoothing pass
};

class QualitySettings {
public:
    static constexpr int kLevelCount = 7;
    static constexpr int kDefaultLevel = 6;

    static int GetQualityLevel();
    // Levels outside 0..6 are clamped into range.
    static void SetQualityLevel(int level);
    static const QualityLevel& current() { return Level(GetQualityLevel()); }
    // The current level as the renderer in use draws it (see ForRenderer).
    static QualityLevel active() { return ForRenderer(current(), softwareRenderer()); }
    static const QualityLevel& Level(int level);
    static std::string LevelName(int level) { return Level(level).name; }

    // Whether the driver shades on the CPU (set when the window opens; false headless).
    static bool softwareRenderer();
    static void SetSoftwareRenderer(bool software);
    // Whether a GL_RENDERER string names a CPU rasteriser.
    static bool IsSoftwareRendererName(std::string_view renderer);
    // The scene picture for a level: a CPU rasteriser draws fewer pixels and skips the smoothing pass, which
    // the scaling up already softens.
    static ScenePicture Picture(const QualityLevel& level, bool software);
    // A level with the shadow map and mirror sizes of a CPU rasteriser when software is set.
    static QualityLevel ForRenderer(const QualityLevel& level, bool software);

    static void ResetDefaults() { SetQualityLevel(kDefaultLevel); }
};

} // namespace tf
