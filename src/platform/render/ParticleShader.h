#pragma once
// ParticleShader: the billboard program of the particle batch (soft round sprites, lit by the sky, fogged).
namespace tf {

// Adds the program to the shader catalog; calling it again changes nothing.
void RegisterParticleShader();

} // namespace tf
