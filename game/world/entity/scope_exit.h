#pragma once
// ScopeExit: runs a callable when the scope is left, normally or by an exception. Used to keep counters
// and work lists of the world consistent when a callback fails part way. The callable must not throw.
#include <utility>

namespace Ruskel {

template <class F>
class ScopeExit {
public:
    explicit ScopeExit(F f) : f_(std::move(f)) {}
    ~ScopeExit() { f_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F f_;
};

}  // namespace Ruskel
