#pragma once
// Awaiting a tween from a coroutine:  co_await AwaitCompletion(Tween::Fade(...));
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace Engine {

// Completes when the tween completes or is killed (at once for "none" or a tween that has ended). The
// waiter resumes inline, inside the runner's Update, right after OnComplete. When the tween is dropped
// instead (its runner destroyed, the Runtime of the default runner ended) the task is abandoned: its
// waiters are destroyed, never resumed (see task.h).
Task<> AwaitCompletion(const TweenHandle& tween);

}  // namespace Engine
