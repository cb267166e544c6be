#pragma once
// `orvel-lab replay FILE`: plays a replay file headless in the real battle scene and tells
// whether it plays as it was recorded (--verify), saves a PNG at a moment of it, or prints the
// state there.
#include <ostream>
#include <string>

namespace lab {

struct ReplayOptions {
    std::string file;
    bool verify = false;
    double screenshotAt = -1.0;  // seconds of battle; < 0: none
    std::string screenshot = "replay.png";
    bool state = false;
    double stateAt = -1.0;  // seconds of battle for --state; < 0: the end
};

// 0: played (and, with --verify, every digest and the result matched); 1: it played
// differently; 2: the file was refused or a screenshot could not be saved.
int runReplay(const ReplayOptions& options, std::ostream& out);

}  // namespace lab
