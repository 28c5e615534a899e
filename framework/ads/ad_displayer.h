#pragma once
// AdDisplayer: the shared displayer, the single-flight show through which every full-screen ad of every
// network shows, so that at most one shows at a time and a show asked for meanwhile joins the one
// running (it completes with that show's result).
//
//   Engine::Task<AdResult> Show() { return displayer_->Show(this, [this] { bridge_->Call(showTag, ""); }); }
//   void OnClosed(AdResult result) { displayer_->Settle(this, result); }
//
// It remembers the ad that started the pending show: only that ad's close or show failure settles it.
// Any other ad's (a late or duplicate close, a callback of an ad that is not showing: known failures of
// real ad SDKs) is logged and dropped, so that it can neither end the show nor grant a rewarded show
// that was never watched. Ads are told apart by address only; the displayer holds none of them.
//
// Abandon() drops a pending show without settling it: the coroutines awaiting it are destroyed, never
// resumed. The framework's end does this (PluginManager::Shutdown), as a show that never closes would
// otherwise keep its callers, and everything they hold, alive for good.
// Main thread only; no lock.
#include <string_view>

#include "engine/tasks/task.h"
#include "framework/ads/ad_result.h"
#include "framework/async_helper.h"

namespace Ovra::Internal {

class AdDisplayer {
public:
    using Processor = IAsyncHelper<AdResult>::Processor;

    bool IsProcessing() const { return helper_.IsProcessing(); }

    // Idle: `ad` starts a show (the processor sends it) and the show's task is answered. Showing: the
    // processor is dropped and the pending show's task is answered.
    Engine::Task<AdResult> Show(const void* ad, Processor processor);
    // The close or show failure of `ad`: settles the pending show with `result` when `ad` started it
    // (answers true); otherwise logs, naming `callback`, and drops it. Nothing pending: does nothing.
    bool Settle(const void* ad, AdResult result, std::string_view callback);
    // Drops the pending show unsettled (see above).
    void Abandon();

private:
    AsyncHelper<AdResult> helper_;
    const void* owner_ = nullptr;
};

}  // namespace Ovra::Internal
