#pragma once
// The page around the game in a browser (the WebAssembly build only). The browser owns the loop
// and calls one frame per display refresh; the data folder lives in the browser's persistent
// storage (IndexedDB), copied there after every write (web/storage.js); the page reads the
// game's state through Module.orvelState() and Module.orvelLocate() (the browser tests do), and
// asks the game what the shell around it needs to know: the player's language, and whether a
// restart now would lose anything.
#include <functional>
#include <string>

class App;

namespace page {
// Hands the loop to the browser; never returns. A page that is closed or left quits the app
// (onQuit, as closing the window does on the desktop) and stores the data folder.
[[noreturn]] void runLoop(App& app);
// From the first frame shown on, a frame spends at most this long making pictures
// (Renderer::setPictureTime); the first frame makes all it needs at once.
void setPictureTime(double seconds);
// Calls `frame` once per display refresh until it returns false (the benchmark's page).
[[noreturn]] void runFrames(std::function<bool()> frame);
// Copies the data folder to persistent storage. Writes finish at once in memory; the copy of
// all the writes of one frame is sent at the end of that frame, in one piece. `path`: the file
// just written, when there is one.
void persist(const std::string& path = {});
// Whether the browser gives WebGL; without it SDL draws in software at one pixel per CSS pixel.
bool hasWebGL();
// What Module.orvelState() returns, as JSON text.
void setStateReport(std::function<std::string()> report);
// What Module.orvelLocate(what) returns, as JSON text.
void setLocator(std::function<std::string(const std::string&)> locator);

enum class StorageProblem { NoStorage, SaveFailed };
// The storage's troubles, each told once by the page: the game tells the player.
void setStorageProblemHandler(std::function<void(StorageProblem)> handler);
// Where the game stands while a restart loses nothing (the shell offers a new version only
// then, where it hides no control of that screen).
enum class SafeMoment { None, Map, BattlePause };
void setSafeMoment(std::function<SafeMoment()> safe);
// The player's language (0 English, 1 Russian, 2 Spanish), for the shell's own words.
void setLanguage(std::function<int()> language);
}  // namespace page
