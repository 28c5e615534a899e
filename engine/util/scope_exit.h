#pragma once
// ScopeExit: runs a callable when the scope is left, normally or by an exception. Used to put back flags,
// counters and work lists when a callback fails part way. The callable must not throw.
//
//   Engine::ScopeExit unlock([this] { --locks_; });
#include <utility>

namespace Engine {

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

}  // namespace Engine
