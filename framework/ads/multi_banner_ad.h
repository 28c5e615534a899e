#pragma once
// A banner waterfall: several banners of one format, in configuration order, as one banner. It loads
// them side by side, reports success as soon as one has an ad, and shows the first item in list order
// that has ever loaded (a later item that loads first shows until an earlier one has loaded). It works
// in the inner convention (top-left origin) and forwards values unchanged.
#include <memory>
#include <set>
#include <vector>

#include "engine/tasks/task.h"
#include "framework/ads/banner_ad.h"
#include "framework/ads/multi_ad.h"
#include "framework/observer_handle.h"

namespace Ovra::Internal {

class MultiBannerAd : public ObserverManager<AdObserver>, public IBannerAd, public IMultiAd<IBannerAd> {
public:
    MultiBannerAd() = default;

    bool IsVisible() const override { return visible_; }
    // Shows or hides the active item, then asks every item that has never loaded to load.
    void SetVisible(bool visible) override;
    void SetAnchor(FloatPair anchor) override;
    void SetPosition(FloatPair position) override;
    // The component-wise largest size of the items; (0, 0) without items.
    FloatPair Size() const override;
    // Every item's size; nothing is kept here.
    void SetSize(FloatPair size) override;
    bool IsLoaded() const override;
    // The banner on screen is not reloaded; an item that has loaded before counts as loaded.
    Engine::Task<bool> Load() override;
    void AddItem(std::shared_ptr<IBannerAd> item) override;
    const std::vector<std::shared_ptr<IBannerAd>>& Items() const { return items_; }

    const std::shared_ptr<IBannerAd>& ActiveItem() const { return activeItem_; }

private:
    void OnItemLoaded(IBannerAd* item);
    void Invalidate();
    bool HasLoaded(const IBannerAd* item) const { return loadedItems_.contains(item); }

    bool visible_ = false;
    FloatPair anchor_{0.0f, 0.0f};
    FloatPair position_{0.0f, 0.0f};
    std::vector<std::shared_ptr<IBannerAd>> items_;
    ObserverHandle handle_;
    std::shared_ptr<IBannerAd> activeItem_;
    std::set<const IBannerAd*> loadedItems_;
};

}  // namespace Ovra::Internal
