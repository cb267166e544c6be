// The player's program: opens the game in a window. It takes no options.
#include "platform/App.h"
#include "scenes/Scenes.h"

int main() {
    AppOptions options;
    options.headless = false;
    App app(options);
    scenes::registerAll(app.scenes());
    app.scenes().loadScene(scenes::kBattle);
    app.scenes().applyPendingLoad();
    return app.run();
}
