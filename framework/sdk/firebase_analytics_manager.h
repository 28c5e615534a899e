#pragma once
// The analytics service over the analytics SDK (the inner service of DefaultAnalyticsManager).
//
// Initialize() answers true within 1.0 s whatever the SDK does. Calls made before the SDK bootstrap
// has answered are queued (events as copies taken when logged) and replayed in order once it answers
// true; when it answers false or fails, the queue is dropped and so are later calls.
//
// When ready: PushScreen pushes the name and reports it as the current screen; PopScreen pops (nothing
// with an empty stack) and reports the new top, or no screen; PopAllScreens empties the stack and
// reports no screen; events go to the SDK (sdk/firebase_analytics_impl.h for the conversion).
#include <memory>
#include <string>
#include <vector>

#include "framework/analytics/analytics_manager.h"
#include "framework/sdk/firebase_analytics_impl.h"
#include "framework/sdk/firebase_manager.h"

namespace Ovra::Internal {

class FirebaseAnalyticsManager : public IAnalyticsManager {
public:
    // Over the SDK library beside the program and the process's bootstrap.
    FirebaseAnalyticsManager();
    FirebaseAnalyticsManager(std::shared_ptr<IFirebaseAnalyticsImpl> impl, SdkBootstrap bootstrap);
    ~FirebaseAnalyticsManager() override;

    void PushScreen(const std::string& screenName) override;
    void PopScreen() override;
    void PopAllScreens() override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const IAnalyticsEvent& event) override;
    Engine::Task<bool> Initialize() override;
    void Destroy() override;

    // The screen stack, bottom first.
    std::vector<std::string> Screens() const;
    // True once the SDK is set up and calls reach it.
    bool IsReady() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Ovra::Internal
