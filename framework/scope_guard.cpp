/*
 * Keeps an undo function together with a flag that says whether it still has to run. Dispose, the
 * destructor and move assignment all rely on that flag, and moving hands the duty to exactly one
 * guard.
 */
#include "framework/scope_guard.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/log/log.h"

namespace Ovra {

ScopeGuard::ScopeGuard(std::function<void()> undoFunction) : undoFunction_(std::move(undoFunction)) {}

ScopeGuard::~ScopeGuard() {
    // After a Dispose() that threw, the flag is still false, so the undo is tried once more here.
    if (disposed_) return;
    try {
        Dispose();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("ScopeGuard: undo failed: ") + e.what());
    } catch (...) {
        Engine::Log::Error("ScopeGuard: undo failed");
    }
}

ScopeGuard::ScopeGuard(ScopeGuard&& other) noexcept
    : undoFunction_(std::move(other.undoFunction_)), disposed_(std::exchange(other.disposed_, true)) {}

ScopeGuard& ScopeGuard::operator=(ScopeGuard&& other) noexcept {
    if (this != &other) {
        // The guard being replaced keeps its promise before it goes.
        ScopeGuard old(std::move(*this));
        undoFunction_ = std::move(other.undoFunction_);
        disposed_ = std::exchange(other.disposed_, true);
    }
    return *this;
}

void ScopeGuard::Dispose() {
    if (disposed_) return;
    if (undoFunction_) undoFunction_();
    disposed_ = true;
}

}  // namespace Ovra
