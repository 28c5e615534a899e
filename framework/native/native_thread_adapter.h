#pragma once
// Hands the framework's main-thread entry points to the native host's thread helper.
#include <memory>

#include "engine/host/native_host.h"
#include "framework/native_thread_host.h"

namespace Ovra::Internal {

class NativeThreadAdapter : public INativeThreadHost {
public:
    explicit NativeThreadAdapter(std::shared_ptr<Engine::INativeHost> host);
    void Initialize(NativeThreadCallbacks callbacks) override;

private:
    std::shared_ptr<Engine::INativeHost> host_;
};

}  // namespace Ovra::Internal
