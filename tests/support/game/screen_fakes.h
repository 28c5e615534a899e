/*
 * Replaces the services behind a screen with in-memory versions whose state is public, so a test
 * sets inputs and reads results directly on the fakes. Screens reach them through the service
 * locator, tests through the shared pointers in ScreenServices, and both see the same objects.
 * Initialization completes at once, while ad requests stay open until the test takes them off a
 * queue.
 */
#pragma once
// Fakes of the services a screen resolves, for screen tests and the review program:
//
//   Ruskel::Testing::ScreenServices services;   // registers them all with the service locator
//   services.ads->Answer({false, "No internet"});
//
// Recording audio and analytics, a store with balances and observers, an energy service with set values,
// and a scripted ads service whose rewarded and interstitial requests wait until the test answers,
// faults or abandons them. ScreenServices resets the service locator when it goes.
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/completed_task.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/observer_manager.h"
#include "framework/service_locator.h"
#include "game/services/ads_manager.h"
#include "game/common/audio_ids.h"
#include "game/services/energy_manager.h"
#include "game/services/store_manager.h"

namespace Ruskel::Testing {

// The enabled flags are only stored and reported. Sounds and music are recorded even while
// switched off, so the lists show what was requested, not what would be heard.
class RecordingAudioManager final : public Ovra::IAudioManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}
    bool IsMusicEnabled() const override { return music; }
    void SetMusicEnabled(bool on) override { music = on; }
    bool IsSoundEnabled() const override { return sound; }
    void SetSoundEnabled(bool on) override { sound = on; }
    void PlayMusic(Ovra::AudioId id) override { musicPlayed.push_back(static_cast<Audio>(id.Value())); }
    void PlaySound(Ovra::AudioId id) override { sounds.push_back(static_cast<Audio>(id.Value())); }
    int Count(Audio id) const {
        int n = 0;
        for (Audio s : sounds) n += s == id ? 1 : 0;
        return n;
    }
    bool music = true, sound = true;
    std::vector<Audio> sounds, musicPlayed;
};

// Keeps the open screens as a stack and the events as a growing list.
class RecordingAnalyticsManager final : public Ovra::IAnalyticsManager {
public:
    struct Event {
        std::string name;
        Ovra::AnalyticsParameters parameters;
    };
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}
    void PushScreen(const std::string& screen) override { screens.push_back(screen); }
    // A pop on an empty stack is harmless but still counted: one push and two pops leave no
    // screens and a count of 2. PopAllScreens does not touch the count.
    void PopScreen() override {
        if (!screens.empty()) screens.pop_back();
        ++pops;
    }
    void PopAllScreens() override { screens.clear(); }
    void LogEvent(const std::string& name) override { events.push_back({name, {}}); }
    void LogEvent(const Ovra::IAnalyticsEvent& e) override { events.push_back({e.EventName(), e.Parameters()}); }
    // The "button" values of the "track_click" events, in order.
    std::vector<std::string> Clicks() const {
        // A click event without a "button" parameter is skipped, so the result can be shorter than
        // the number of click events.
        std::vector<std::string> out;
        for (const Event& e : events)
            if (e.name == "track_click")
                if (const auto* v = e.parameters.Find("button")) out.push_back(Ovra::AnalyticsValueToText(*v));
        return out;
    }
    std::vector<std::string> screens;
    std::vector<Event> events;
    int pops = 0;
};

// The catalogue is empty and every purchase is refused, so the store's only working part is its
// balances. Writing to the balances map directly sets a starting amount without notifying
// observers; AddBalance notifies them.
class FakeStoreManager final : public Ovra::ObserverManager<StoreObserver>, public virtual IStoreManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}
    bool RegisterItem(std::shared_ptr<const IStoreItem>) override { return false; }
    std::shared_ptr<const IStoreItem> GetItem(std::string_view) const override { return nullptr; }
    bool Purchase(std::string_view) override { return false; }
    bool CanPurchase(std::string_view) const override { return false; }
    // An unknown item reads as 0 and is not added to the map.
    int GetBalance(std::string_view id) const override {
        auto it = balances.find(std::string(id));
        return it == balances.end() ? 0 : it->second;
    }
    // The amount is signed and there is no floor: 100 with an amount of -150 becomes -50.
    // Observers get the new balance together with the change.
    void AddBalance(std::string_view id, int amount) override {
        int& b = balances[std::string(id)];
        b += amount;
        std::string item(id);
        // A copy, not the reference: if an observer changes the same balance during the dispatch,
        // the remaining observers still get the figure belonging to this change.
        int balance = b;
        // An observer may leave the callback unset, and calling an empty std::function would
        // throw.
        DispatchEvent([&](const StoreObserver& o) {
            if (o.OnItemBalanceChanged) o.OnItemBalanceChanged(item, balance, amount);
        });
    }
    const ItemAmounts* GetCosts(std::string_view) const override { return nullptr; }
    const ItemAmounts* GetGains(std::string_view) const override { return nullptr; }
    // Counts by dispatching an event that only increments, so no observer callback runs. Lets a
    // test check that a closed screen has unsubscribed.
    int ObserverCount() {
        int n = 0;
        DispatchEvent([&](const StoreObserver&) { ++n; });
        return n;
    }
    std::map<std::string, int> balances;
};

// Holds plain values and sends no notifications itself; a test that needs observers to react
// dispatches the event on its own.
class FakeEnergyManager final : public Ovra::ObserverManager<EnergyObserver>, public virtual IEnergyManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}
    int GetEnergy() const override { return energy; }
    int GetMaxEnergy() const override { return 1; }
    // Each read is counted, so a test can tell whether a screen keeps polling the time. The value
    // does not run down by itself.
    std::int64_t GetRemainingTime() override {
        ++reads;
        return remaining;
    }
    // Not capped at the maximum: 1 plus 2 gives 3. Only RefillFullEnergy sets it back to 1.
    void AddEnergy(int e) override { energy += e; }
    int GetRequiredEnergy(int) const override { return 1; }
    void RefillFullEnergy() override { energy = 1; }
    int GetPriceFullEnergy() const override { return 100; }
    void CheckRefillWhenStart() override {}
    int energy = 1;
    std::int64_t remaining = 0;
    int reads = 0;
};

// Each ShowRewardedAd / ShowInterstitialAd call waits until the test answers it.
class ScriptedAdsManager final : public Ovra::ObserverManager<AdObserver>, public virtual IAdsManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}
    bool IsBannerAdLoaded() const override { return false; }
    bool IsBannerAdVisible() const override { return bannerVisible; }
    void SetBannerAdVisible(bool visible) override { bannerVisible = visible; }
    std::pair<float, float> BannerAdSize() const override { return {0, 0}; }
    // Shares one queue with rewarded requests but is not counted in rewardedRequests. If an
    // interstitial is requested first and a rewarded ad second, the first Answer goes to the
    // interstitial.
    Engine::Task<AdAnswer> ShowInterstitialAd() override { return Request(); }
    Engine::Task<AdAnswer> ShowRewardedAd() override {
        ++rewardedRequests;
        return Request();
    }

    bool HasPending() const { return !pending.empty(); }
    // Answers the oldest waiting request.
    void Answer(AdAnswer answer) { Take().SetResult(std::move(answer)); }
    // Makes the oldest request's task fail with a runtime_error carrying this message, for the
    // path where the ads service breaks rather than answers.
    void Fault(const std::string& message) { Take().SetException(std::make_exception_ptr(std::runtime_error(message))); }
    // Drops the oldest waiting request unanswered (its task is abandoned).
    void Abandon() { Take(); }

    bool bannerVisible = false;
    int rewardedRequests = 0;
    std::deque<Engine::TaskCompletionSource<AdAnswer>> pending;

private:
    // The source stays in the queue while the caller holds its task; completing the source later
    // completes that task.
    Engine::Task<AdAnswer> Request() {
        pending.emplace_back();
        return pending.back().GetTask();
    }
    // Removes the request before it is completed, so code that resumes and asks for another ad at
    // once finds only unanswered requests in the queue. Throws logic_error when nothing waits,
    // which exposes a test that answers before the screen has asked.
    Engine::TaskCompletionSource<AdAnswer> Take() {
        if (pending.empty()) throw std::logic_error("No ad request is waiting");
        Engine::TaskCompletionSource<AdAnswer> s = std::move(pending.front());
        pending.pop_front();
        return s;
    }
};

// Keep one alive at a time: the locator is global, so a second instance would take over the
// registrations and the first destructor to run would clear them for both.
struct ScreenServices {
    ScreenServices() {
        Ovra::ServiceLocator::Provide<Ovra::IAudioManager>(audio);
        Ovra::ServiceLocator::Provide<Ovra::IAnalyticsManager>(analytics);
        Ovra::ServiceLocator::Provide<IStoreManager>(store);
        Ovra::ServiceLocator::Provide<IEnergyManager>(energy);
        Ovra::ServiceLocator::Provide<IAdsManager>(ads);
    }
    // Runs before the members are released and clears the whole locator, including services a test
    // registered on its own.
    ~ScreenServices() { Ovra::ServiceLocator::Reset(); }
    ScreenServices(const ScreenServices&) = delete;
    ScreenServices& operator=(const ScreenServices&) = delete;

    // These initializers run before the constructor body, so the objects exist when they are
    // registered. Ownership is shared, so a fake outlives this struct if other code still holds
    // it.
    std::shared_ptr<RecordingAudioManager> audio = std::make_shared<RecordingAudioManager>();
    std::shared_ptr<RecordingAnalyticsManager> analytics = std::make_shared<RecordingAnalyticsManager>();
    std::shared_ptr<FakeStoreManager> store = std::make_shared<FakeStoreManager>();
    std::shared_ptr<FakeEnergyManager> energy = std::make_shared<FakeEnergyManager>();
    std::shared_ptr<ScriptedAdsManager> ads = std::make_shared<ScriptedAdsManager>();
};

}  // namespace Ruskel::Testing
