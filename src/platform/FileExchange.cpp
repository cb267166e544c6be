#include "platform/FileExchange.h"

#include <utility>

namespace exchange {

namespace {
std::optional<StandIn> g_standIn;
std::function<void(const Chosen&)> g_pendingCall;
std::optional<Chosen> g_pending;
}  // namespace

#ifdef __EMSCRIPTEN__
// The page's side (web/FileExchangeWeb.cpp).
bool pageOfferDownload(const std::string& name, const std::string& bytes);
bool pageChooseFile(const std::string& extension, size_t maxBytes, std::function<void(const Chosen&)> chosen);
#endif

bool available() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return g_standIn.has_value();
#endif
}

bool offerDownload(const std::string& name, const std::string& bytes) {
    if (g_standIn) {
        if (g_standIn->download) g_standIn->download(name, bytes);
        return true;
    }
#ifdef __EMSCRIPTEN__
    return pageOfferDownload(name, bytes);
#else
    return false;
#endif
}

bool chooseFile(const std::string& extension, size_t maxBytes, std::function<void(const Chosen&)> chosen) {
    if (g_standIn) {
        std::optional<Chosen> file = g_standIn->choose ? g_standIn->choose(extension, maxBytes) : std::nullopt;
        // With maxBytes 10, a 10-byte file passes whole; an 11-byte one keeps only its name and is
        // marked tooLarge.
        if (file && file->bytes.size() > maxBytes) *file = Chosen{file->name, {}, true};
        if (file) {
            g_pending = std::move(file);
            g_pendingCall = std::move(chosen);
        }
        return true;
    }
#ifdef __EMSCRIPTEN__
    return pageChooseFile(extension, maxBytes, std::move(chosen));
#else
    return false;
#endif
}

void setStandIn(std::optional<StandIn> standIn) {
    g_standIn = std::move(standIn);
    g_pending.reset();
    g_pendingCall = nullptr;
}

void deliverPending() {
    if (!g_pending || !g_pendingCall) return;
    // The slot is emptied before the call, so a callback that chooses again keeps its new file for
    // the next delivery.
    const Chosen file = std::move(*g_pending);
    auto call = std::move(g_pendingCall);
    g_pending.reset();
    g_pendingCall = nullptr;
    call(file);
}

}  // namespace exchange
