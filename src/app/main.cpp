// The player's program: opens the game in a window, on the world map. It takes no options.
// Closing the window quits the app, which writes the save files (onQuit).
#include "platform/App.h"
#include "scenes/Scenes.h"

int main() {
    AppOptions options;
    options.headless = false;
    App app(options);
    scenes::registerAll(app.scenes());
    app.scenes().loadScene(scenes::kMap);
    app.scenes().applyPendingLoad();
    return app.run();
}
