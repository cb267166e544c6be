#include "platform/web/Page.h"

#include <SDL.h>
#include <emscripten.h>

#include "platform/App.h"
#include "platform/Renderer.h"

namespace {
std::function<std::string()> g_report;
std::function<std::string(const std::string&)> g_locator;
std::function<void(page::StorageProblem)> g_storageProblem;
std::function<page::SafeMoment()> g_safeMoment;
std::function<int()> g_language;
std::string g_lastReport;  // the text the page reads; kept until the next call
bool g_firstFrame = true;
double g_pictureTime = 0.0;

void frame(void* arg) {
    App& app = *static_cast<App*>(arg);
    app.runFrame();
    // The page counts the frames; the first one shown whole is when the game became interactive.
    const bool whole = !app.renderer() || app.renderer()->shownWhole();
    EM_ASM({ Module.orvelPage&& Module.orvelPage.frame($0); }, g_firstFrame && whole);
    if (whole && g_firstFrame && app.renderer()) app.renderer()->setPictureTime(g_pictureTime);
    if (whole) g_firstFrame = false;
    if (app.quitRequested()) {
        app.quit();
        page::persist();
        emscripten_cancel_main_loop();
    }
}
}  // namespace

extern "C" {
// The page calls these (web/page.js).
EMSCRIPTEN_KEEPALIVE const char* orvel_state() {
    g_lastReport = g_report ? g_report() : std::string("{}");
    return g_lastReport.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* orvel_locate(const char* what) {
    g_lastReport = g_locator && what ? g_locator(what) : std::string("{}");
    return g_lastReport.c_str();
}

// The page is being closed or left: what closing the window does on the desktop.
EMSCRIPTEN_KEEPALIVE void orvel_page_closing() {
    if (App* app = App::current()) {
        app->requestQuit();
        app->quit();
    }
    page::persist();
}

// The phone is held sideways: the game pauses as when it goes to the background.
EMSCRIPTEN_KEEPALIVE void orvel_page_hidden() {
    SDL_Event e{};
    e.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&e);
}

EMSCRIPTEN_KEEPALIVE void orvel_storage_problem(int kind) {
    if (g_storageProblem)
        g_storageProblem(kind == 0 ? page::StorageProblem::NoStorage : page::StorageProblem::SaveFailed);
}

EMSCRIPTEN_KEEPALIVE int orvel_safe_moment() { return g_safeMoment ? static_cast<int>(g_safeMoment()) : 0; }

EMSCRIPTEN_KEEPALIVE int orvel_language() { return g_language ? g_language() : 0; }
}

namespace page {

void setPictureTime(double seconds) { g_pictureTime = seconds; }

void runLoop(App& app) {
    // 0 frames per second: at the display's refresh (requestAnimationFrame). The stack of the
    // caller stays as it is, so the app it holds lives on.
    emscripten_set_main_loop_arg(frame, &app, 0, 1);
    __builtin_unreachable();
}

void runFrames(std::function<bool()> frame) {
    static std::function<bool()> g_frame;
    g_frame = std::move(frame);
    emscripten_set_main_loop(
        [] {
            if (!g_frame()) emscripten_cancel_main_loop();
        },
        0, 1);
    __builtin_unreachable();
}

void persist(const std::string& path) {
    EM_ASM({ Module.orvelPage&& Module.orvelPage.persist($0 ? UTF8ToString($0) : null); },
           path.empty() ? nullptr : path.c_str());
}

bool hasWebGL() {
    return EM_ASM_INT({
               try {
                   return document.createElement('canvas').getContext('webgl') ? 1 : 0;
               } catch (e) {
                   return 0;
               }
           }) != 0;
}

void setStateReport(std::function<std::string()> report) { g_report = std::move(report); }
void setLocator(std::function<std::string(const std::string&)> locator) { g_locator = std::move(locator); }
void setStorageProblemHandler(std::function<void(StorageProblem)> handler) { g_storageProblem = std::move(handler); }
void setSafeMoment(std::function<SafeMoment()> safe) { g_safeMoment = std::move(safe); }
void setLanguage(std::function<int()> language) { g_language = std::move(language); }

}  // namespace page
