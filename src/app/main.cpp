// tractorfarm: the game's entry point (windowed game, headless runner).
#include "app/CommandLine.h"
#include "app/GameRunner.h"

int main(int argc, char** argv) {
    tf::app::Options options;
    if (int exitCode = 0; !tf::app::ParseCommandLine(argc, argv, options, exitCode)) return exitCode;
    return tf::app::Run(options);
}
