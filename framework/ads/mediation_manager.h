#pragma once
// The process-wide holder of the shared displayer: the one IAsyncHelper<AdResult> through which every
// full-screen ad of every network shows, so that at most one shows at a time and a show asked for
// meanwhile joins the one running. Every network plugin takes it at construction.
#include <memory>

#include "framework/ads/ad_result.h"
#include "framework/async_helper.h"

namespace Ovra::Internal {

class MediationManager {
public:
    // Made when first used. Main thread only.
    static MediationManager& Instance();

    const std::shared_ptr<IAsyncHelper<AdResult>>& AdDisplayer() const { return displayer_; }

    // Tests: a fresh displayer, so a show left pending by one test does not reach the next.
    static void ResetForTests();

private:
    MediationManager();

    std::shared_ptr<IAsyncHelper<AdResult>> displayer_;
};

}  // namespace Ovra::Internal
