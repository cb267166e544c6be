/*
 * Dresses the loading screen when it starts, then on its first frame hands control to the pending
 * load.
 */
#include "flow/LoaderCallback.h"

#include "flow/Language.h"
#include "flow/Loader.h"
#include "platform/Runtime.h"

void LoaderCallback::onStarted() {
    if (loadingTxt) loadingTxt->text = getLoadingText();
    const int picture = Random::range(1, 8);
    if (backgroundRenderer && backgroundPicturesSprites)
        backgroundRenderer->sprite = backgroundPicturesSprites->getSprite(std::to_string(picture));
}

void LoaderCallback::frameUpdate() {
    if (!isFirstUpdateUfterStartTheScene) return;
    // Lowered before the call, so later frames return early. Normal time speed is restored first,
    // whatever the previous scene had set.
    isFirstUpdateUfterStartTheScene = false;
    Time::setTimeScale(1.0f);
    Loader::LoaderCallback();
}

std::string LoaderCallback::getLoadingText() const {
    return flow::inLanguage("Loading...", "Загрузка...", "Descargar...");
}
