/*
 * Tries full-screen ads in list order as one ad and refills those left empty. ShowInOrder awaits
 * one show at a time and moves on only after Failed; StartShow and ShowItem turn errors into that
 * same Failed, so a broken item does not end the waterfall. Loads are started together instead,
 * and FirstSuccess joins them into one answer.
 */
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
#include "framework/ads/start_unawaited.h"

namespace Ovra::Internal {
namespace {

// Rethrowing gives access to the message inside the exception_ptr; a fault not derived from
// std::exception is logged as "unknown error".
void LogShowFault(const std::exception_ptr& fault) {
    std::string what = "unknown error";
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Engine::Log::Warning("MultiFullScreenAd: an item failed to show: " + what);
}

// The item's show; Failed when it fails with an error.
Engine::Task<AdResult> ShowItem(Engine::Task<AdResult> show) {
    try {
        co_return co_await show;
    } catch (...) {
        LogShowFault(std::current_exception());
    }
    co_return AdResult::Failed;
}

// Catches what Show throws before it returns a task; ShowItem catches what surfaces while that
// task is awaited.
Engine::Task<AdResult> StartShow(IFullScreenAd& item) {
    try {
        return ShowItem(item.Show());
    } catch (...) {
        LogShowFault(std::current_exception());
    }
    return Engine::FromResult(AdResult::Failed);
}

// Holds the items weakly across its waits (the waterfall owns them).
Engine::Task<AdResult> ShowInOrder(std::vector<std::weak_ptr<IFullScreenAd>> items) {
    AdResult result = AdResult::Failed;
    for (const auto& weak : items) {
        // If A yields Failed and B yields Capped, C is not shown and the result is Capped, yet the
        // load check below still runs for C. A's check has already run before B's show starts.
        if (result == AdResult::Failed) {
            std::shared_ptr<IFullScreenAd> item = weak.lock();
            if (!item) continue;
            Engine::Task<AdResult> show = StartShow(*item);
            item.reset();
            result = co_await show;
        }
        if (auto item = weak.lock(); item && !item->IsLoaded()) StartUnawaited([&item] { return item->Load(); });
    }
    co_return result;
}

}  // namespace

void MultiFullScreenAd::AddItem(std::shared_ptr<IFullScreenAd> item) {
    if (!item) throw std::invalid_argument("MultiFullScreenAd needs an item");
    items_.push_back(item);
    handle_.Bind<AdObserver>(*item).AddObserver(ForwardTo(*this));
}

Engine::Task<AdResult> MultiFullScreenAd::Show() {
    return ShowInOrder(std::vector<std::weak_ptr<IFullScreenAd>>(items_.begin(), items_.end()));
}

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
