/*
 * Blocks the screen, waits for a rewarded ad, and then either grants the reward or shows the
 * refusal in an info box. The public Run overloads turn the canvas and owner into weak references
 * and feed one coroutine, RunStep, which gets its answer from AskForAd. A missing service or an
 * exception becomes an ordinary refusal there, so RunStep has a single failure route. The
 * references are checked again after the wait.
 */
#include "game/ui/dialogs/rewarded_ad_step.h"

#include <exception>

#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "game/ui/dialogs/block_dialog.h"
#include "game/ui/dialogs/info_dialog.h"
#include "game/ui/service_lookup.h"

namespace Ruskel {
namespace {

// Hides the blocker when it goes out of scope: also when the waiting frame is destroyed unresumed.
class BlockerGuard {
public:
    explicit BlockerGuard(BlockDialog* blocker) : blocker_(blocker) {}
    ~BlockerGuard() { Release(); }
    BlockerGuard(const BlockerGuard&) = delete;
    BlockerGuard& operator=(const BlockerGuard&) = delete;
    // Resetting the reference makes a second call harmless: RunStep releases early, and the
    // destructor later finds nothing to hide.
    void Release() {
        if (BlockDialog* b = blocker_.Get()) b->Hide();
        blocker_.Reset();
    }

private:
    Engine::Ref<BlockDialog> blocker_;
};

// Folds each failure into the answer pair: a null manager, a std::exception and anything else
// thrown all give {false, kFaultMessage}.
Engine::Task<AdAnswer> AskForAd(std::shared_ptr<IAdsManager> ads) {
    if (!ads) co_return AdAnswer{false, RewardedAdStep::kFaultMessage};
    try {
        co_return co_await ads->ShowRewardedAd();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("The rewarded ad failed: ") + e.what());
    } catch (...) {
        Engine::Log::Error("The rewarded ad failed");
    }
    co_return AdAnswer{false, RewardedAdStep::kFaultMessage};
}

// Parameters are taken by value because the coroutine frame must keep its own copies across the
// co_await; references to the caller's temporaries would dangle.
Engine::Task<> RunStep(Engine::Ref<Engine::Canvas> canvas, Engine::Ref<Engine::Component> owner,
                       std::shared_ptr<IAdsManager> ads, std::function<void()> grant,
                       std::function<void()> afterMessage) {
    Engine::Canvas* c = canvas.Get();
    if (c == nullptr) co_return;
    BlockerGuard blocker(&BlockDialog::Show(*c));
    AdAnswer answer = co_await AskForAd(std::move(ads));
    // The blocker goes before the reward or the message, so neither appears while the screen is
    // still blocked by this step.
    blocker.Release();
    if (answer.first) {
        if (owner && grant) grant();
        co_return;
    }
    InfoDialog* info = nullptr;
    // The canvas may have been destroyed during the ad, so the pointer taken before the wait is
    // not reused.
    if (Engine::Canvas* live = canvas.Get()) info = InfoDialog::Show(*live);
    if (info == nullptr) {
        if (owner && afterMessage) afterMessage();
        co_return;
    }
    info->SetContent(answer.second);
    if (afterMessage) {
        // The closure has its own weak owner reference, since this coroutine has ended by the time
        // the player closes the box.
        info->DidHideCallback = [owner, afterMessage = std::move(afterMessage)] {
            if (owner) afterMessage();
        };
    }
}

}  // namespace

Engine::Task<> RewardedAdStep::Run(Engine::Canvas& canvas, Engine::Component& owner, std::function<void()> grant) {
    return Run(canvas, owner, TryResolve<IAdsManager>(), std::move(grant));
}

Engine::Task<> RewardedAdStep::Run(Engine::Canvas& canvas, Engine::Component& owner, std::shared_ptr<IAdsManager> ads,
                                   std::function<void()> grant) {
    return RunStep(Engine::Ref<Engine::Canvas>(&canvas), Engine::Ref<Engine::Component>(&owner), std::move(ads),
                   std::move(grant), {});
}

Engine::Task<> RewardedAdStep::Run(Engine::Canvas& canvas, Engine::Component& owner, std::shared_ptr<IAdsManager> ads,
                                   std::function<void()> grant, std::function<void()> afterMessage) {
    return RunStep(Engine::Ref<Engine::Canvas>(&canvas), Engine::Ref<Engine::Component>(&owner), std::move(ads),
                   std::move(grant), std::move(afterMessage));
}

}  // namespace Ruskel
