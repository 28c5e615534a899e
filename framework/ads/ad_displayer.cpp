#include "framework/ads/ad_displayer.h"

#include <string>
#include <utility>

#include "engine/log/log.h"

namespace Ovra::Internal {

Engine::Task<AdResult> AdDisplayer::Show(const void* ad, Processor processor) {
    if (!helper_.IsProcessing()) owner_ = ad;
    return helper_.Process(std::move(processor), nullptr);
}

bool AdDisplayer::Settle(const void* ad, AdResult result, std::string_view callback) {
    if (!helper_.IsProcessing()) return false;
    if (owner_ != ad) {
        Engine::Log::Warning("AdDisplayer: " + std::string(callback) +
                             " of an ad that is not the one showing: dropped, the pending show goes on");
        return false;
    }
    owner_ = nullptr;
    helper_.Resolve(result);
    return true;
}

void AdDisplayer::Abandon() {
    // The old helper holds the pending show's only completion source: letting it go abandons the show.
    // The displayer is idle first, for whatever the destroyed callers' clean-up may ask of it.
    AsyncHelper<AdResult> pending = std::exchange(helper_, AsyncHelper<AdResult>());
    owner_ = nullptr;
}

}  // namespace Ovra::Internal
