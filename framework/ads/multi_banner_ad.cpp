/*
 * Runs several banners as one by recording which items have reported an ad and keeping one of them
 * active. Each item's OnLoaded goes through OnItemLoaded, which records the item, lets Invalidate
 * choose again and then raises the event for the whole. Load and SetVisible start loads only for
 * items not yet recorded.
 */
#include "framework/ads/multi_banner_ad.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/tasks/completed_task.h"
#include "framework/ads/ad_event_forwarding.h"
#include "framework/ads/first_success.h"
#include "framework/ads/start_unawaited.h"

namespace Ovra::Internal {

void MultiBannerAd::AddItem(std::shared_ptr<IBannerAd> item) {
    if (!item) throw std::invalid_argument("MultiBannerAd needs an item");
    items_.push_back(item);
    item->SetVisible(visible_);
    AdObserver forward = ForwardTo(*this);
    IBannerAd* raw = item.get();
    forward.OnLoaded = [this, raw] { OnItemLoaded(raw); };
    handle_.Bind<AdObserver>(*item).AddObserver(std::move(forward));
}

void MultiBannerAd::OnItemLoaded(IBannerAd* item) {
    loadedItems_.insert(item);
    Invalidate();
    RaiseLoaded(*this);
}

// With items A, B and C, if B loads first it becomes active; when A loads later, A takes over and
// B is hidden; C loading after that changes nothing. The new item gets its visibility before the
// previous one is hidden.
void MultiBannerAd::Invalidate() {
    const std::shared_ptr<IBannerAd> previous = activeItem_;
    const auto first = std::find_if(items_.begin(), items_.end(), [this](const auto& item) { return HasLoaded(item.get()); });
    if (first != items_.end()) activeItem_ = *first;
    if (activeItem_) activeItem_->SetVisible(visible_);
    if (previous && previous != activeItem_) previous->SetVisible(false);
}

void MultiBannerAd::SetVisible(bool visible) {
    visible_ = visible;
    Invalidate();
    // Walks a copy, so an AddItem reached from a load's callbacks cannot invalidate the iteration.
    for (const auto& item : std::vector(items_)) {
        if (HasLoaded(item.get())) continue;
        StartUnawaited([&item] { return item->Load(); });
    }
}

void MultiBannerAd::SetAnchor(FloatPair anchor) {
    anchor_ = anchor;
    for (const auto& item : items_) item->SetAnchor(anchor);
}

void MultiBannerAd::SetPosition(FloatPair position) {
    position_ = position;
    for (const auto& item : items_) item->SetPosition(position);
}

// Width and height are taken separately: items of 320x50 and 300x250 give 320x250, which matches
// neither.
FloatPair MultiBannerAd::Size() const {
    FloatPair size{0.0f, 0.0f};
    for (const auto& item : items_) {
        const FloatPair itemSize = item->Size();
        size.first = std::max(size.first, itemSize.first);
        size.second = std::max(size.second, itemSize.second);
    }
    return size;
}

void MultiBannerAd::SetSize(FloatPair size) {
    for (const auto& item : items_) item->SetSize(size);
}

bool MultiBannerAd::IsLoaded() const {
    return std::any_of(items_.begin(), items_.end(), [](const auto& item) { return item->IsLoaded(); });
}

Engine::Task<bool> MultiBannerAd::Load() {
    std::vector<Engine::Task<bool>> loads;
    for (const auto& item : std::vector(items_)) {
        if (item == activeItem_ && visible_) {
            // False rather than true, so the banner on screen does not by itself make the load a
            // success.
            loads.push_back(Engine::FromResult(false));
        } else if (HasLoaded(item.get())) {
            loads.push_back(Engine::FromResult(true));
        } else {
            loads.push_back(StartLoad(*item));
        }
    }
    return FirstSuccess(std::move(loads), "MultiBannerAd");
}

}  // namespace Ovra::Internal
