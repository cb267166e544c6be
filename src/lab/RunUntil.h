#pragma once
// Runs a lab session until a named moment of the battle, so long headless runs need no guessing
// of frame counts.
#include <string>
#include <vector>

namespace lab {

class Session;

// The moments --run-until knows, with what each one means.
std::vector<std::pair<std::string, std::string>> runUntilEvents();
bool isRunUntilEvent(const std::string& event);

// Advances frame by frame, at most `maxFrames`, until `event` happens. Returns the frame it
// happened in, or -1 when the limit came first.
int runUntil(Session& session, const std::string& event, int maxFrames);

}  // namespace lab
