#pragma once
// Service prefabs: the objects that live across scene loads (the sound player and the reward router).
namespace tf {
class Engine;
class SceneObject;
} // namespace tf

namespace tf::content {

// The sound player, tagged "SoundManager": the music channel's audio source on its own object and the
// effects channel's on its child 0 ("resource"), with the game's synthesized clips.
SceneObject* MakeSoundPlayer(Engine& engine);
// The reward router's object.
SceneObject* MakeRewardRouter(Engine& engine);

} // namespace tf::content
