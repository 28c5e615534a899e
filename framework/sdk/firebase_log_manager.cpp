/*
 * Formats each log line at once and passes it through an SdkCallQueue to the crash-report adapter.
 * Initialize starts the bootstrap that settles the queue; until then lines wait in it. The state
 * is shared so that queued closures can hold it weakly and find out at replay whether the service
 * still exists.
 */
#include "framework/sdk/firebase_log_manager.h"

#include <stdexcept>
#include <utility>

#include "framework/sdk/sdk_start_up.h"

namespace Ovra::Internal {

struct FirebaseLogManager::State {
    State(std::shared_ptr<IFirebaseCrashlyticsImpl> i, SdkBootstrap b)
        : impl(std::move(i)), bootstrap(std::move(b)), calls(std::make_shared<SdkCallQueue>("FirebaseLogManager")) {}

    std::shared_ptr<IFirebaseCrashlyticsImpl> impl;
    SdkBootstrap bootstrap;
    std::shared_ptr<SdkCallQueue> calls;
    Engine::Task<bool> initializer;
};

FirebaseLogManager::FirebaseLogManager()
    : FirebaseLogManager(std::make_shared<FirebaseCrashlyticsImpl>(SdkLibrary::Default()), &FirebaseManager::Initialize) {}

// Both arguments are required, and a missing one throws std::invalid_argument from the
// constructor. An adapter that itself has no SDK is accepted.
FirebaseLogManager::FirebaseLogManager(std::shared_ptr<IFirebaseCrashlyticsImpl> impl, SdkBootstrap bootstrap)
    : state_(std::make_shared<State>(std::move(impl), std::move(bootstrap))) {
    if (!state_->impl) throw std::invalid_argument("FirebaseLogManager needs an SDK adapter");
    if (!state_->bootstrap) throw std::invalid_argument("FirebaseLogManager needs a bootstrap");
}

void FirebaseLogManager::Log(const std::string& message, const std::string& memberName,
                             const std::string& sourceFilePath, int sourceLineNumber) {
    // Formatting before queueing means the closure owns one finished string and keeps no reference
    // to the caller's arguments.
    std::string line = FormatLogLine(message, memberName, sourceFilePath, sourceLineNumber);
    // Held weakly: a service that is gone replays nothing.
    state_->calls->Run([weak = std::weak_ptr<State>(state_), line = std::move(line)] {
        if (auto state = weak.lock()) state->impl->Log(line);
    });
}

Engine::Task<bool> FirebaseLogManager::Initialize() {
    // Only the first call starts anything; later ones get the stored task.
    if (!state_->initializer.Valid()) state_->initializer = AnswerTrueWithin(ReleaseWhenBootstrapped(state_->calls, state_->bootstrap, "FirebaseLogManager"));
    return state_->initializer;
}

void FirebaseLogManager::Destroy() {}

// Asks the queue, not the initializer task, because that task answers true even when the SDK never
// becomes usable.
bool FirebaseLogManager::IsReady() const { return state_->calls->GetStatus() == SdkCallQueue::Status::Ready; }

}  // namespace Ovra::Internal
