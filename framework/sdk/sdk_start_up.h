#pragma once
// The start-up of a service over an SDK: it answers true as soon as the SDK side has finished (well or
// not) or the limit has passed, whichever comes first; the SDK side goes on in the background.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "framework/sdk/firebase_manager.h"
#include "framework/sdk/sdk_call_queue.h"

namespace Ovra::Internal {

inline constexpr std::int64_t kSdkStartUpLimitMs = 1000;

Engine::Task<bool> AnswerTrueWithin(Engine::Task<bool> inner, std::int64_t limitMs = kSdkStartUpLimitMs);

// Awaits the bootstrap, then marks the queue ready (true) or unavailable (false, or a fault, which is
// logged as a warning naming `owner`); answers whether it became ready.
Engine::Task<bool> ReleaseWhenBootstrapped(std::shared_ptr<SdkCallQueue> calls, SdkBootstrap bootstrap,
                                           std::string owner);

// Answers false after the delay on the scheduler's clock.
Engine::Task<bool> FalseAfter(std::int64_t ms);

}  // namespace Ovra::Internal
