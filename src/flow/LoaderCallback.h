#pragma once
// The loading scene's component: the loading text in the current language over one of seven
// background pictures, and on the first frame the start of the pending load.
#include <string>

#include "platform/Graphics.h"
#include "platform/UI.h"

class LoaderCallback : public ComponentT<LoaderCallback> {
public:
    TextLabel* loadingTxt = nullptr;
    SpriteAtlas* backgroundPicturesSprites = nullptr;  // "1" to "7"
    SpriteRenderer* backgroundRenderer = nullptr;
    // The pending step has not been started in this loading scene yet: it runs at most once.
    bool isFirstUpdateUfterStartTheScene = true;

    void onStarted() override;
    void frameUpdate() override;

    std::string getLoadingText() const;
};
