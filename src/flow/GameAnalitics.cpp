#include "flow/GameAnalitics.h"

#include <cstdio>

#include "platform/Analytics.h"
#include "platform/Scene.h"

GameAnalitics::GameAnalitics(const GameAnalitics& other) : ComponentT<GameAnalitics>(other) {}

GameAnalitics::~GameAnalitics() {
    if (instance == this) instance = nullptr;
}

void GameAnalitics::onCreated() {
    if (instance && instance != this) {
        // The first scene loaded again: the live logger stays, this copy goes.
        scene()->destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->keepAcrossLoads = true;
    AnalyticsService& service = AnalyticsService::current();
    // The answer may come on another thread, after this object is gone: it only touches the
    // shared state, which it keeps alive itself.
    std::shared_ptr<State> state = _state;
    service.checkAndFixDependenciesAsync([state, &service](int status) {
        if (status == 0) {
            state->app.store(service.defaultApp());
            state->canUseAnalitycs.store(true);
        } else {
            std::fprintf(stderr, "analytics: dependency check failed with status %d\n", status);
        }
    });
}

void GameAnalitics::LogEvent(const std::string& eventName) {
    if (canUseAnalitycs()) AnalyticsService::current().logEvent(eventName);
}
