#pragma once
// A run-once undo: the first Dispose() runs it, later calls do nothing. A guard that is destroyed
// undisposed runs its undo then (a failure there is logged, as a destructor cannot throw).
#include <functional>

namespace Ovra {

class ScopeGuard {
public:
    explicit ScopeGuard(std::function<void()> undoFunction);
    ~ScopeGuard();
    ScopeGuard(ScopeGuard&& other) noexcept;
    ScopeGuard& operator=(ScopeGuard&& other) noexcept;
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

    // Runs the undo unless it already ran. The guard counts as disposed only once the undo has
    // returned: an undo that throws leaves it undisposed and the exception passes to the caller.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

private:
    std::function<void()> undoFunction_;
    bool disposed_ = false;
};

}  // namespace Ovra
