#pragma once
// EventPilot: makes the lines of a drive for an input script. Once the script has played to its end and a
// level's statement shows, the autopilot plays the level with a game pad or with fingers on the touch screen: each of
// its presses becomes an input-script line that is added to the playing script (so it reaches the game as the player's
// events do) and written down. The written lines, played after the same script, drive the same run again.
#include "autopilot/Autopilot.h"
#include "platform/engine/Ref.h"
#include "platform/render/WindowLayer.h"

#include <filesystem>
#include <string>

namespace tf {
class Engine;
class InputScript;
} // namespace tf

namespace tf::app {

class EventPilot final : public WindowLayer {
public:
    enum class Hands { Pad, Touch };

    EventPilot(Engine& engine, InputScript& script, Hands hands) : engine_(engine), script_(script), hands_(hands) {}

    // Starts the autopilot once the script is over and the statement shows.
    void BeforeEvents() override;

    // The level has been decided (the autopilot's drive is over).
    bool finished() const { return finishedFrame_ >= 0; }
    // Writes the lines made so far, and the frame the level was decided in as a comment; false (and a log
    // line) when the file cannot be written.
    bool Save(const std::filesystem::path& file) const;

private:
    // Plays `what` (an input-script command without its frame) in the next script frame, or `later` frames
    // after it, and writes it down.
    void Play(const std::string& what, int later = 0);
    void Hold(const DriveCommand& command);
    void Press(const std::string& button);

    Engine& engine_;
    InputScript& script_;
    Hands hands_;
    Ref<Autopilot> pilot_;
    bool started_ = false;
    DriveCommand held_;
    int pressFreeFrom_ = 0; // the script frame before which a new press waits for the last to take effect
    int frame_ = 0;         // frames of the run
    int finishedFrame_ = -1;
    std::string lines_;
};

} // namespace tf::app
