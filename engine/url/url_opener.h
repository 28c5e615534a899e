#pragma once
// Opens a link with the desktop's handler for it (SDL_OpenURL: xdg-open and the like), never through a
// shell. Tests replace the opener with one that records the links instead of opening them:
//
//   std::vector<std::string> opened;
//   Engine::UrlOpener::Override([&](const std::string& url) { opened.push_back(url); return true; });
//   ...
//   Engine::UrlOpener::Override(nullptr);   // back to the desktop's handler
//
// Main thread only.
#include <functional>
#include <string>

namespace Engine {

class UrlOpener {
public:
    using Handler = std::function<bool(const std::string& url)>;

    // Answers whether the link was handed over. A failure is logged as a warning.
    static bool Open(const std::string& url);
    // Replaces the opener (nullptr restores the desktop's handler).
    static void Override(Handler handler);
};

}  // namespace Engine
