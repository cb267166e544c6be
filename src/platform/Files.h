#pragma once
// The persistent data folder and small text files; the system browser.
#include <functional>
#include <string>
#include <vector>

namespace files {
// SDL's pref path for the game, unless a folder was set (tests and the lab pass their own).
std::string persistentDataPath();
void setPersistentDataPath(std::string dir);
std::string join(const std::string& dir, const std::string& name);
bool exists(const std::string& path);
// Every line of a text file, without line ends; empty when it cannot be read.
std::vector<std::string> readAllLines(const std::string& path);
// Writes the lines to a temporary file beside `path`, flushes and syncs it, renames it over
// `path` and syncs the folder: the old file stays whole until the new one is complete.
bool writeAllLines(const std::string& path, const std::vector<std::string>& lines);
}  // namespace files

namespace browser {
bool openURL(const std::string& url);
// Tests and the lab catch links instead of starting a browser.
void setHandler(std::function<bool(const std::string&)> handler);
}
