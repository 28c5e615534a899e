/*
 * Passes the two main-thread callbacks on to the native host's thread set-up; the constructor
 * rejects a null host, so Initialize can use it without a check.
 */
#include "framework/native/native_thread_adapter.h"

#include <stdexcept>
#include <utility>

namespace Ovra::Internal {

NativeThreadAdapter::NativeThreadAdapter(std::shared_ptr<Engine::INativeHost> host) : host_(std::move(host)) {
    if (!host_) throw std::invalid_argument("NativeThreadAdapter needs a native host");
}

void NativeThreadAdapter::Initialize(NativeThreadCallbacks callbacks) {
    host_->InitializeThread({std::move(callbacks.runOnMainThread), std::move(callbacks.runOnMainThreadDelayed)});
}

}  // namespace Ovra::Internal
