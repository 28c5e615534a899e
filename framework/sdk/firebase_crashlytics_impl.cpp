/*
 * Forwards log lines to the bound crash-log function, and drops them when constructed with a null
 * api.
 */
#include "framework/sdk/firebase_crashlytics_impl.h"

namespace Ovra::Internal {

FirebaseCrashlyticsImpl::FirebaseCrashlyticsImpl(const SdkApi* api) : api_(api) {}

void FirebaseCrashlyticsImpl::Log(const std::string& message) {
    if (api_ != nullptr) api_->crashlyticsLog(message.c_str());
}

}  // namespace Ovra::Internal
