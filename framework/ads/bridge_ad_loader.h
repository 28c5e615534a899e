#pragma once
// The load half that both bridge ads share: one pending load (joined by later loads) sent through
// the ad's own processor and settled by the native side's _onLoaded_ or _onFailedToLoad_, the
// observers told of each, and the debug lines. Owned by its ad; main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "framework/ads/ad_observer.h"
#include "framework/async_helper.h"
#include "framework/native/logger.h"
#include "framework/native/message_bridge.h"
#include "framework/native/message_helper.h"
#include "framework/observer_manager.h"

namespace Ovra::Internal {

class BridgeAdLoader {
public:
    BridgeAdLoader(std::string className, const MessageHelper& tags, std::string network,
                   std::shared_ptr<ILogger> logger, IObserverManager<AdObserver>& observers);

    // Sends the load through `send` unless one is pending, which the caller then joins. A `send` that
    // throws fails the task with its error and leaves the loader idle.
    Engine::Task<bool> Load(const std::function<void()>& send);
    bool IsLoading() const { return loader_.IsProcessing(); }

    // Registers the handlers of the ad's _onLoaded_ and _onFailedToLoad_, in this order. They do nothing
    // once `alive`, the ad's token, has expired; a failure payload that cannot be read settles the
    // pending load with false, code -1 and kMalformedAdPayload.
    void RegisterLoadHandlers(IMessageBridge& bridge, const MessageHelper& tags,
                              const std::shared_ptr<const int>& alive);

    // The native side's callbacks. Each may end with the ad destroyed (a resumed load or an observer
    // may drop the last reference): `alive` tells whether it still exists.
    void OnLoaded(const std::function<bool()>& alive);
    void OnFailedToLoad(int code, const std::string& message, const std::function<bool()>& alive);
    void OnClicked();

    void Debug(const std::string& line) const;
    const std::string& ClassName() const { return className_; }

private:
    std::string className_;
    std::string prefix_;
    std::string adId_;
    std::string network_;
    std::shared_ptr<ILogger> logger_;
    IObserverManager<AdObserver>* observers_;
    AsyncHelper<bool> loader_;
};

}  // namespace Ovra::Internal
