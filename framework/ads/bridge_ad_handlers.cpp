#include "framework/ads/bridge_ad_handlers.h"

#include <exception>
#include <utility>

#include "engine/log/log.h"

namespace Ovra::Internal {

void RegisterAdHandler(IMessageBridge& bridge, const std::string& tag, std::weak_ptr<const void> alive,
                       std::function<void(const std::string& message)> handler) {
    bridge.RegisterHandler(
        [tag, alive = std::move(alive), handler = std::move(handler)](const std::string& message) {
            if (alive.expired()) return;
            try {
                handler(message);
            } catch (const std::exception& e) {
                Engine::Log::Error("Ad callback " + tag + " failed: " + e.what());
            } catch (...) {
                Engine::Log::Error("Ad callback " + tag + " failed");
            }
        },
        tag);
}

}  // namespace Ovra::Internal
