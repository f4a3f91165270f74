#pragma once
// EffectLooks: how each effect of the farm looks and moves (dust, spray, seeds, exhaust ...), in the palette's
// colours. Directions are in the emitter's space: z forward, y up.
#include "content/LevelTable.h"
#include "platform/render/ParticleSystem.h"

namespace tf::content {

struct EffectLooks {
    static ParticleLook WheelDust();                // behind a rolling wheel
    static ParticleLook SoilDust();                 // thrown up by a plow or a planer at work
    static ParticleLook WaterSpray();               // from the tanker's boom, backwards and down
    static ParticleLook Seeds();                    // dropping from the seeder's coulters
    static ParticleLook Mist();                     // under the spraying robot
    static ParticleLook Exhaust();                  // puffs from the stack; the driver sizes them by throttle
    static ParticleLook NitroFlame();               // from the stack while the boost runs
    static ParticleLook Straw();                    // chopped straw blown out of the harvester's back
    static ParticleLook CropStream(LevelCrop crop); // falling from the loading chute, sideways along -x
    static ParticleLook Splash();                   // thrown up round a vehicle that drives into the water
    static ParticleLook CoinSparkle();              // gold sparks rising where a coin was picked up
    // Soap foam from a jet of the wash bay; side -1 stands on the left and sprays to the right.
    static ParticleLook Foam(float side);
};

} // namespace tf::content
