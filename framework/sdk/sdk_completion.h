#pragma once
// The context handed to an SDK call that answers through an ovra_sdk_completion. The SDK is outside
// code: a completion may arrive on any thread, and a faulty SDK may call it twice (or never). So the
// context is not a pointer the first call frees but a token: the first completion with a token takes
// its handler out and runs it; a later one with the same token finds nothing and is logged and ignored.
//
//   api.fetch(seconds, &SdkCompletion::Complete, SdkCompletion::Register([source](int32_t result) { ... }));
//
// Thread-safe. A handler runs on the completing thread, outside the lock. Handlers never completed
// stay registered for the rest of the process (the registry is never destroyed, so an SDK thread
// completing while the process ends still finds it).
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Ovra::Internal {

class SdkCompletion {
public:
    using Handler = std::function<void(std::int32_t result)>;

    // The token to pass as the completion's context.
    static void* Register(Handler handler);
    // The ovra_sdk_completion to pass with it.
    static void Complete(void* token, std::int32_t result);
    // Handlers waiting for their completion.
    static std::size_t Pending();
};

}  // namespace Ovra::Internal
