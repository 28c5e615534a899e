#include "framework/ads/multi_full_screen_ad.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/log/log.h"
#include "engine/tasks/completed_task.h"
#include "framework/ads/ad_event_forwarding.h"
#include "framework/ads/first_success.h"
#include "framework/utils.h"

namespace Ovra::Internal {
namespace {

Engine::Task<AdResult> ShowItem(std::shared_ptr<IFullScreenAd> item) {
    try {
        co_return co_await item->Show();
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("MultiFullScreenAd: an item failed to show: ") + e.what());
    }
    co_return AdResult::Failed;
}

Engine::Task<AdResult> ShowInOrder(std::vector<std::shared_ptr<IFullScreenAd>> items) {
    AdResult result = AdResult::Failed;
    for (const auto& item : items) {
        if (result == AdResult::Failed) result = co_await ShowItem(item);
        if (!item->IsLoaded()) Utils::NoAwait([item] { return item->Load(); });
    }
    co_return result;
}

}  // namespace

void MultiFullScreenAd::AddItem(std::shared_ptr<IFullScreenAd> item) {
    if (!item) throw std::invalid_argument("MultiFullScreenAd needs an item");
    items_.push_back(item);
    handle_.Bind<AdObserver>(*item).AddObserver(ForwardTo(*this));
}

Engine::Task<AdResult> MultiFullScreenAd::Show() { return ShowInOrder(items_); }

bool MultiFullScreenAd::IsLoaded() const {
    return std::any_of(items_.begin(), items_.end(), [](const auto& item) { return item->IsLoaded(); });
}

Engine::Task<bool> MultiFullScreenAd::Load() {
    std::vector<Engine::Task<bool>> loads;
    for (const auto& item : std::vector(items_)) {
        loads.push_back(item->IsLoaded() ? Engine::FromResult(true) : StartLoad(*item));
    }
    return FirstSuccess(std::move(loads), "MultiFullScreenAd");
}

}  // namespace Ovra::Internal
