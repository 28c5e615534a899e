/*
 * Runs the game's ads on top of the framework's ads manager. The constructor watches the store's
 * balance; Initialize starts one coroutine that waits for remote configuration and store, builds
 * the framework manager from the remote text or else the packaged one, subscribes to its ads and
 * places the banner. What the coroutines and callbacks need sits in a shared State, which can
 * outlive the service. Until a manager exists, and for good when neither text works, the banner
 * counts as not loaded and show requests are refused.
 */
#include "game/services/default_ads_manager.h"

#include <exception>

#include "engine/log/log.h"
#include "engine/tasks/completed_task.h"
#include "framework/ads/default_ads_manager.h"
#include "framework/native/platform.h"
#include "framework/utils.h"
#include "game/services/config_source.h"
#include "game/services/load_interstitial_event.h"
#include "game/services/load_rewarded_event.h"

namespace Ruskel {

// Owned jointly by the service and its running coroutines, while callbacks hold it weakly. A
// strong pointer in a callback could keep State, and the handle inside it, alive after the
// service.
struct DefaultAdsManager::State {
    DefaultAdsManager* owner = nullptr;  // cleared when the service goes away
    std::shared_ptr<Ovra::IAnalyticsManager> analytics;
    std::shared_ptr<Ovra::IAudioManager> audio;
    std::shared_ptr<Ovra::IRemoteConfigManager> remote;
    std::shared_ptr<IStoreManager> store;
    FrameworkFactory factory;
    Ovra::ObserverHandle handle;
    std::shared_ptr<Ovra::IAdsManager> manager;
    int mutes = 0;  // full-screen requests running
};

namespace {

std::string Describe(const std::exception_ptr& fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

// Holds the audio mute for one full-screen request; the first request mutes, the last one unmutes.
class MuteScope {
public:
    // Two overlapping requests take the count through 0, 1, 2, 1, 0: sound goes off at the first
    // step and returns at the last, not when the first ad closes.
    MuteScope(int& mutes, std::shared_ptr<Ovra::IAudioManager> audio) : mutes_(mutes), audio_(std::move(audio)) {
        if (mutes_++ == 0 && audio_) audio_->SetMuted(true);
    }
    ~MuteScope() {
        if (--mutes_ == 0 && audio_) audio_->SetMuted(false);
    }
    // A copy would lower the count a second time on destruction and restore the sound too early.
    MuteScope(const MuteScope&) = delete;
    MuteScope& operator=(const MuteScope&) = delete;

private:
    // Refers to State::mutes, so State must outlive the scope; Show ensures that with its own
    // state pointer.
    int& mutes_;
    std::shared_ptr<Ovra::IAudioManager> audio_;
};

}  // namespace

DefaultAdsManager::DefaultAdsManager(std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager,
                                     std::shared_ptr<Ovra::IAudioManager> audioManager,
                                     std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager,
                                     std::shared_ptr<IStoreManager> storeManager)
    : DefaultAdsManager(std::move(analyticsManager), std::move(audioManager), std::move(remoteConfigManager),
                        std::move(storeManager),
                        [](const std::string& configJson, std::shared_ptr<Ovra::IAnalyticsManager> analytics) {
                            return std::make_shared<Ovra::DefaultAdsManager>(configJson, std::move(analytics));
                        }) {}

DefaultAdsManager::DefaultAdsManager(std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager,
                                     std::shared_ptr<Ovra::IAudioManager> audioManager,
                                     std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager,
                                     std::shared_ptr<IStoreManager> storeManager, FrameworkFactory factory)
    : state_(std::make_shared<State>()) {
    state_->owner = this;
    state_->analytics = std::move(analyticsManager);
    state_->audio = std::move(audioManager);
    state_->remote = std::move(remoteConfigManager);
    state_->store = std::move(storeManager);
    state_->factory = std::move(factory);
    if (state_->store) {
        state_->handle.Bind(*state_->store)
            .AddObserver({.OnItemBalanceChanged = [weak = std::weak_ptr<State>(state_)](const std::string& itemId,
                                                                                       int balance, int) {
                const auto state = weak.lock();
                // The subscription starts before the manager is built, hence the null test. Hiding
                // has to go straight to the banner, because SetBannerAdVisible ignores requests
                // once the remove_ads balance is positive.
                if (!state || itemId != kRemoveAds || balance <= 0 || !state->manager) return;
                state->manager->BannerAd()->SetVisible(false);
            }});
    }
}

DefaultAdsManager::~DefaultAdsManager() {
    // Coroutines may still hold State, so the back pointer is cleared to tell them the service is
    // gone, and the subscriptions are dropped here rather than left to State's destruction.
    state_->owner = nullptr;
    state_->handle.Clear();
}

Engine::Task<bool> DefaultAdsManager::Initialize() {
    // The stored task makes repeated calls share one start instead of building a second manager
    // and subscribing twice.
    if (!initializer_.Valid()) initializer_ = Start(state_);
    return initializer_;
}

void DefaultAdsManager::Destroy() { state_->handle.Clear(); }

std::shared_ptr<Ovra::IAdsManager> DefaultAdsManager::FrameworkManager() const { return state_->manager; }

Engine::Task<bool> DefaultAdsManager::Start(std::shared_ptr<State> state) {
    // Ads are not worth failing the game's start-up for: each step that faults is logged and passed.
    try {
        if (state->remote) co_await state->remote->Initialize();
    } catch (...) {
        Engine::Log::Error("ads: remote configuration failed to start: " + Describe(std::current_exception()));
    }
    try {
        if (state->store) co_await state->store->Initialize();
    } catch (...) {
        Engine::Log::Error("ads: the store failed to start: " + Describe(std::current_exception()));
    }
    // The service may have been destroyed during the waits above; stop before building a manager
    // for it.
    if (!state->owner) co_return false;

    // Which text the manager was built from, for the errors met while its chains are built.
    std::string source = RemoteConfigSource(kConfigKey);
    if (state->remote) {
        try {
            // A throw from GetString or the factory leaves manager null, and that null selects the
            // packaged text below.
            state->manager = state->factory(state->remote->GetString(kConfigKey), state->analytics);
        } catch (...) {
            Engine::Log::Error("ads: " + source + " cannot be used (" + Describe(std::current_exception()) +
                               "); using the packaged " + std::string(kPackagedConfig));
        }
    } else {
        Engine::Log::Warning("ads: no remote configuration service; using the packaged " + std::string(kPackagedConfig));
    }
    if (!state->manager) {
        source = kPackagedConfig;
        try {
            state->manager = state->factory(LoadPackagedConfig(kPackagedConfig), state->analytics);
        } catch (...) {
            Engine::Log::Error("ads: the packaged " + std::string(kPackagedConfig) + " cannot be used (" +
                               Describe(std::current_exception()) + "); running without ads");
            // Still reported as a successful start: the game goes on with a null manager, which
            // the queries and show requests test for.
            co_return true;
        }
    }

    const auto manager = state->manager;
    // Not awaited, so start-up does not wait for the ads to initialize. A fault is caught and
    // logged inside because Start never sees the result.
    Ovra::Utils::NoAwait([manager, source]() -> Engine::Task<bool> {
        try {
            co_return co_await manager->Initialize();
        } catch (...) {
            Engine::Log::Error("ads: " + source + ": " + Describe(std::current_exception()));
        }
        co_return false;
    });

    const std::weak_ptr<State> weak = state;
    state->handle.Bind(*manager->BannerAd()).AddObserver({.OnLoaded = [weak] {
        const auto s = weak.lock();
        // State can outlive the service while a full-screen request runs, so a successful lock
        // does not prove that owner is still set.
        if (!s || !s->owner) return;
        s->owner->DispatchEvent([](const AdObserver& observer) {
            if (observer.BannerAdLoaded) observer.BannerAdLoaded();
        });
    }});
    state->handle.Bind(*manager->InterstitialAd()).AddObserver({.OnLoadResult = [weak](const Ovra::AdLoadResult& r) {
        const auto s = weak.lock();
        if (!s || !s->analytics) return;
        LoadInterstitialEvent event;
        event.Assign(r);
        s->analytics->LogEvent(event);
    }});
    state->handle.Bind(*manager->RewardedAd()).AddObserver({.OnLoadResult = [weak](const Ovra::AdLoadResult& r) {
        const auto s = weak.lock();
        if (!s || !s->analytics) return;
        LoadRewardedEvent event;
        event.Assign(r);
        s->analytics->LogEvent(event);
    }});

    try {
        const auto view = Ovra::Platform::GetViewSize();
        const auto banner = manager->BannerAd();
        banner->SetAnchor({0.5f, 0.0f});
        // With the anchor at half the banner's width, x at half the view centres it: a view 1080
        // wide gives x = 540.
        banner->SetPosition({static_cast<float>(view.width) * 0.5f, 0.0f});
    } catch (...) {
        Engine::Log::Error("ads: the banner could not be placed: " + Describe(std::current_exception()));
    }
    co_return true;
}

bool DefaultAdsManager::HasRemoveAds() const {
    return state_->store && state_->store->GetBalance(kRemoveAds) > 0;
}

bool DefaultAdsManager::IsBannerAdLoaded() const { return state_->manager && state_->manager->BannerAd()->IsLoaded(); }

bool DefaultAdsManager::IsBannerAdVisible() const {
    return state_->manager && state_->manager->BannerAd()->IsVisible();
}

void DefaultAdsManager::SetBannerAdVisible(bool visible) {
    // With a positive remove_ads balance or no manager the request is dropped, and observers hear
    // nothing.
    if (HasRemoveAds() || !state_->manager) return;
    state_->manager->BannerAd()->SetVisible(visible);
    DispatchEvent([visible](const AdObserver& observer) {
        if (observer.BannerVisibilityChanged) observer.BannerVisibilityChanged(visible);
    });
}

std::pair<float, float> DefaultAdsManager::BannerAdSize() const {
    if (!state_->manager) return {0.0f, 0.0f};
    return state_->manager->BannerAd()->Size();
}

Engine::Task<AdAnswer> DefaultAdsManager::ShowInterstitialAd() {
    // Tested first, so a player who owns remove_ads gets "No ads" even without a manager; "No ad"
    // means there was nothing to show.
    if (HasRemoveAds()) return Engine::FromResult(AdAnswer{false, "No ads"});
    if (!state_->manager) return Engine::FromResult(AdAnswer{false, "No ad"});
    return Show(state_, state_->manager->InterstitialAd());
}

Engine::Task<AdAnswer> DefaultAdsManager::ShowRewardedAd() {
    if (!state_->manager) return Engine::FromResult(AdAnswer{false, "No ad"});
    return Show(state_, state_->manager->RewardedAd());
}

// Takes State and the ad by value: the coroutine's own copies keep both alive across the wait,
// even if the service is destroyed meanwhile.
Engine::Task<AdAnswer> DefaultAdsManager::Show(std::shared_ptr<State> state, std::shared_ptr<Ovra::IFullScreenAd> ad) {
    // Lives in the coroutine frame across the wait, so this request's hold on the mute begins
    // before the ad is shown and ends on return as well as on an exception from the ad.
    const MuteScope mute(state->mutes, state->audio);
    const Ovra::AdResult result = co_await ad->Show();
    co_return AnswerFor(result);
}

AdAnswer DefaultAdsManager::AnswerFor(Ovra::AdResult result) {
    switch (result) {
        case Ovra::AdResult::Completed: return {true, ""};
        case Ovra::AdResult::Canceled: return {false, "Canceled"};
        case Ovra::AdResult::NoInternet: return {false, "No internet"};
        case Ovra::AdResult::NotLoaded: return {false, "No ad"};
        default: return {false, "Failed to watch ad"};
    }
}

}  // namespace Ruskel
