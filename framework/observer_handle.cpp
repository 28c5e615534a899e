#include "framework/observer_handle.h"

#include <exception>
#include <iterator>
#include <string>

#include "engine/log/log.h"

namespace Ovra {

ObserverHandle::~ObserverHandle() {
    try {
        Clear();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("ObserverHandle: undo failed: ") + e.what());
    } catch (...) {
        Engine::Log::Error("ObserverHandle: undo failed");
    }
    // Whatever is left (the failing undo and those after it) runs as the guards are destroyed.
}

ObserverHandle& ObserverHandle::operator=(ObserverHandle&& other) noexcept {
    if (this != &other) {
        ObserverHandle old(std::move(*this));
        guards_ = std::move(other.guards_);
        other.guards_.clear();
    }
    return *this;
}

void ObserverHandle::Add(std::function<void()> rollback) { guards_.emplace_back(std::move(rollback)); }

void ObserverHandle::Clear() {
    // Work on a list of our own: an undo may add to this handle while the pass runs.
    std::vector<ScopeGuard> pending = std::move(guards_);
    guards_.clear();
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        try {
            it->Dispose();
        } catch (...) {
            // Put the failing guard and the ones after it back, ahead of any added meanwhile.
            guards_.insert(guards_.begin(), std::make_move_iterator(it), std::make_move_iterator(pending.end()));
            pending.erase(it, pending.end());
            throw;
        }
    }
}

}  // namespace Ovra
