/*
 * Turns screen and event calls into calls on the SDK adapter, all passed through one SdkCallQueue.
 * Each public method wraps its work in a closure and hands it to RunCall, and the queue decides
 * whether to run, hold or drop it. The screen stack changes inside those closures, so it moves in
 * step with what the adapter is told. The queue leaves its waiting state through Initialize, and
 * until then calls pile up in it.
 */
#include "framework/sdk/firebase_analytics_manager.h"

#include <stdexcept>
#include <utility>

#include "framework/sdk/sdk_call_queue.h"
#include "framework/sdk/sdk_start_up.h"

namespace Ovra::Internal {

// Owns the queue, whose pending closures refer back to this object. Those references must stay
// weak, since a strong one would form a cycle that keeps the state alive while calls wait.
struct FirebaseAnalyticsManager::State {
    State(std::shared_ptr<IFirebaseAnalyticsImpl> i, SdkBootstrap b)
        : impl(std::move(i)), bootstrap(std::move(b)), calls(std::make_shared<SdkCallQueue>("FirebaseAnalyticsManager")) {}

    std::shared_ptr<IFirebaseAnalyticsImpl> impl;
    SdkBootstrap bootstrap;
    std::shared_ptr<SdkCallQueue> calls;
    std::vector<std::string> screens;
    Engine::Task<bool> initializer;

    void ReportTop() {
        // With Menu and Level stacked, one pop reports Menu and a second reports nullopt.
        impl->SetCurrentScreen(screens.empty() ? std::nullopt : std::optional<std::string>(screens.back()),
                               std::nullopt);
    }
};

namespace {

// Queued calls hold the service weakly: a service that is gone replays nothing.
template <class F>
void RunCall(const std::shared_ptr<FirebaseAnalyticsManager::State>& state, F call) {
    state->calls->Run([weak = std::weak_ptr<FirebaseAnalyticsManager::State>(state), call = std::move(call)] {
        if (auto alive = weak.lock()) call(*alive);
    });
}

}  // namespace

// Opens the SDK library if nothing has yet, but only stores the bootstrap function; it first runs
// in Initialize.
FirebaseAnalyticsManager::FirebaseAnalyticsManager()
    : FirebaseAnalyticsManager(std::make_shared<FirebaseAnalyticsImpl>(SdkLibrary::Default()),
                               &FirebaseManager::Initialize) {}

FirebaseAnalyticsManager::FirebaseAnalyticsManager(std::shared_ptr<IFirebaseAnalyticsImpl> impl, SdkBootstrap bootstrap)
    : state_(std::make_shared<State>(std::move(impl), std::move(bootstrap))) {
    // Checks the members, because the parameters have already been moved from.
    if (!state_->impl) throw std::invalid_argument("FirebaseAnalyticsManager needs an SDK adapter");
    if (!state_->bootstrap) throw std::invalid_argument("FirebaseAnalyticsManager needs a bootstrap");
}

FirebaseAnalyticsManager::~FirebaseAnalyticsManager() = default;

Engine::Task<bool> FirebaseAnalyticsManager::Initialize() {
    // The stored task makes repeated calls share one start, so the bootstrap is not requested
    // again for this service.
    if (!state_->initializer.Valid()) state_->initializer = AnswerTrueWithin(ReleaseWhenBootstrapped(state_->calls, state_->bootstrap, "FirebaseAnalyticsManager"));
    return state_->initializer;
}

void FirebaseAnalyticsManager::Destroy() {}

void FirebaseAnalyticsManager::PushScreen(const std::string& screenName) {
    RunCall(state_, [screenName](State& state) {
        // The name is captured by value, as the caller's string may be gone by the time of the
        // replay.
        state.screens.push_back(screenName);
        state.impl->SetCurrentScreen(screenName, std::nullopt);
    });
}

void FirebaseAnalyticsManager::PopScreen() {
    RunCall(state_, [](State& state) {
        // An empty stack reports nothing here, whereas PopAllScreens reports even when there was
        // nothing to clear.
        if (state.screens.empty()) return;
        state.screens.pop_back();
        state.ReportTop();
    });
}

void FirebaseAnalyticsManager::PopAllScreens() {
    RunCall(state_, [](State& state) {
        state.screens.clear();
        state.ReportTop();
    });
}

void FirebaseAnalyticsManager::LogEvent(const std::string& name) {
    RunCall(state_, [name](State& state) { state.impl->LogEvent(name); });
}

void FirebaseAnalyticsManager::LogEvent(const IAnalyticsEvent& event) {
    // Read now: a queued event must not change with the object it came from.
    RunCall(state_, [name = event.EventName(), parameters = event.Parameters()](State& state) {
        state.impl->LogEvent(name, parameters);
    });
}

// Screens pushed while the queue is waiting are not in this copy yet; they appear once replayed.
std::vector<std::string> FirebaseAnalyticsManager::Screens() const { return state_->screens; }

bool FirebaseAnalyticsManager::IsReady() const { return state_->calls->GetStatus() == SdkCallQueue::Status::Ready; }

}  // namespace Ovra::Internal
