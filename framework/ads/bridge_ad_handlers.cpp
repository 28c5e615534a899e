/*
 * Wraps an ad's callbacks before they reach the bridge. RegisterAdHandler adds the lifetime check
 * and the exception barrier; RegisterAdErrorHandler puts payload parsing inside that same wrapper,
 * so it gets both as well.
 */
#include "framework/ads/bridge_ad_handlers.h"

#include <exception>
#include <utility>

#include "engine/log/log.h"
#include "framework/ads/ad_error_payload.h"

namespace Ovra::Internal {

void RegisterAdHandler(IMessageBridge& bridge, const std::string& tag, std::weak_ptr<const void> alive,
                       std::function<void(const std::string& message)> handler) {
    bridge.RegisterHandler(
        [tag, alive = std::move(alive), handler = std::move(handler)](const std::string& message) {
            // Must come before the handler runs, as the handler may hold a plain pointer to the ad
            // that is gone.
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

void RegisterAdErrorHandler(IMessageBridge& bridge, const std::string& tag, std::weak_ptr<const void> alive,
                            const std::string& className,
                            std::function<void(int code, const std::string& message)> handler) {
    RegisterAdHandler(bridge, tag, std::move(alive),
                      [tag, className, handler = std::move(handler)](const std::string& message) {
                          const auto payload = ReadAdErrorPayload(message);
                          if (!payload) {
                              Engine::Log::Warning(className + ": malformed payload on " + tag + ": " + message);
                              // The handler still runs, because returning after the warning alone
                              // would leave a pending load or show waiting.
                              handler(-1, kMalformedAdPayload);
                              return;
                          }
                          handler(payload->code, payload->message);
                      });
}

}  // namespace Ovra::Internal
