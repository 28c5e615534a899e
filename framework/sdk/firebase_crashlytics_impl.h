#pragma once
// The crash-report SDK's side of the log service.
#include <string>

#include "framework/sdk/sdk_library.h"

namespace Ovra::Internal {

class IFirebaseCrashlyticsImpl {
public:
    virtual ~IFirebaseCrashlyticsImpl() = default;
    virtual void Log(const std::string& message) = 0;
};

class FirebaseCrashlyticsImpl : public IFirebaseCrashlyticsImpl {
public:
    explicit FirebaseCrashlyticsImpl(const SdkApi* api);
    void Log(const std::string& message) override;

private:
    const SdkApi* api_;
};

}  // namespace Ovra::Internal
