#pragma once
// A full-screen waterfall: several ads of one format, in configuration order, as one ad. It loads
// them side by side and reports success as soon as one has an ad; a show tries the items in order
// until one yields anything other than Failed, and afterwards asks every item without an ad to load.
#include <memory>
#include <vector>

#include "engine/tasks/task.h"
#include "framework/ads/full_screen_ad.h"
#include "framework/ads/multi_ad.h"
#include "framework/observer_handle.h"

namespace Ovra::Internal {

class MultiFullScreenAd : public ObserverManager<AdObserver>, public IFullScreenAd, public IMultiAd<IFullScreenAd> {
public:
    MultiFullScreenAd() = default;

    // Failed without items. An item whose show fails with an error counts as Failed (logged).
    Engine::Task<AdResult> Show() override;
    bool IsLoaded() const override;
    Engine::Task<bool> Load() override;
    void AddItem(std::shared_ptr<IFullScreenAd> item) override;
    const std::vector<std::shared_ptr<IFullScreenAd>>& Items() const { return items_; }

private:
    std::vector<std::shared_ptr<IFullScreenAd>> items_;
    ObserverHandle handle_;
};

}  // namespace Ovra::Internal
