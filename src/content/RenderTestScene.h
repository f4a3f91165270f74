#pragma once
// RenderTestScene: a small fixed scene (ground, field patches, a tractor, trees, water, a terrain hill and a
// canvas) that shows the renderer and the interface drawing at work; reached with --scene RenderTest.
namespace tf {
class Engine;
} // namespace tf

namespace tf::content {

void BuildRenderTestScene(Engine& engine);

} // namespace tf::content
