#pragma once
// The crash-log service over the crash-report SDK. Initialize() answers true within 1.0 s whatever the
// SDK does; lines logged before the bootstrap has answered are queued and sent in order once it answers
// true, dropped (with later ones) when it answers false or fails.
#include <memory>
#include <string>

#include "framework/sdk/firebase_crashlytics_impl.h"
#include "framework/sdk/firebase_manager.h"
#include "framework/sdk/log_manager.h"
#include "framework/sdk/sdk_call_queue.h"

namespace Ovra::Internal {

class FirebaseLogManager : public ILogManager {
public:
    FirebaseLogManager();
    FirebaseLogManager(std::shared_ptr<IFirebaseCrashlyticsImpl> impl, SdkBootstrap bootstrap);

    void Log(const std::string& message, const std::string& memberName, const std::string& sourceFilePath,
             int sourceLineNumber) override;
    Engine::Task<bool> Initialize() override;
    void Destroy() override;

    bool IsReady() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Ovra::Internal
