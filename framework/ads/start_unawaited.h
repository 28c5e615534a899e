#pragma once
// Starting an ad operation without awaiting it. Ad objects wait on one another (a wrapper's pending
// load waits on the ad inside it), so the background task must not own the objects it was started
// from: a pending operation that kept its own producer alive would never be freed.
#include <concepts>
#include <type_traits>

#include "framework/utils.h"

namespace Ovra::Internal {

// Calls `start` at once and lets the task it answers run on (Utils::NoAwait: a fault, also one thrown
// by `start` itself, is logged). Nothing of `start` is kept once it has answered.
template <class F>
    requires std::invocable<F&>
void StartUnawaited(F start) {
    Utils::NoAwait([&start] { return start(); });
}

}  // namespace Ovra::Internal
