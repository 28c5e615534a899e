/*
 * Sends a link to the installed override if there is one, otherwise to SDL, and passes back the
 * answer of whichever was used.
 */
#include "engine/url/url_opener.h"

#include <SDL.h>

#include <utility>

#include "engine/log/log.h"

namespace Engine {
namespace {

UrlOpener::Handler& OverrideSlot() {
    static UrlOpener::Handler handler;
    return handler;
}

bool OpenWithDesktop(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("UrlOpener: cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace

bool UrlOpener::Open(const std::string& url) {
    // An empty std::function tests false, which is how Override(nullptr) leads back to SDL.
    if (const Handler& handler = OverrideSlot()) return handler(url);
    return OpenWithDesktop(url);
}

void UrlOpener::Override(Handler handler) { OverrideSlot() = std::move(handler); }

}  // namespace Engine
