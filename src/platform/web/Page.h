#pragma once
// The page around the game in a browser (the WebAssembly build only). The browser owns the loop
// and calls one frame per display refresh; the data folder lives in the browser's persistent
// storage (IndexedDB), copied there after every write; the page reads the game's state through
// Module.orvelState() and Module.orvelLocate() (the browser tests do).
#include <functional>
#include <string>

class App;

namespace page {
// Hands the loop to the browser; never returns. A page that is closed or left quits the app
// (onQuit, as closing the window does on the desktop) and stores the data folder.
[[noreturn]] void runLoop(App& app);
// Calls `frame` once per display refresh until it returns false (the benchmark's page).
[[noreturn]] void runFrames(std::function<bool()> frame);
// Copies the data folder to persistent storage. Writes finish at once in memory; the copy runs
// after them, one at a time, and a write made meanwhile is copied by one more run.
void persist();
// What Module.orvelState() returns, as JSON text.
void setStateReport(std::function<std::string()> report);
// What Module.orvelLocate(what) returns, as JSON text.
void setLocator(std::function<std::string(const std::string&)> locator);
}  // namespace page
