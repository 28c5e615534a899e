#pragma once
// The subscriber's side of observer managers: a handle collects one undo per registration and runs
// them all at Clear() (or when it is destroyed), so a component that goes away leaves no record behind.
//
//   handle_.Bind(store).AddObserver({.OnBalanceChanged = ...});
//   handle_.Bind(levelView.Observers()).AddObserver(a).AddObserver(b);
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/observer_manager.h"
#include "framework/scope_guard.h"

namespace Ovra {

class ObserverHandle;

// Registers records with one manager on behalf of a handle. Made by ObserverHandle::Bind; use it at
// once (it refers to both the handle and the manager).
template <class T>
class ObserverBinder {
public:
    ObserverBinder(ObserverHandle& handle, IObserverManager<T>& manager);

    // Registers the record with the manager and gives the handle an undo that removes it again.
    ObserverBinder& AddObserver(T observer);

private:
    ObserverHandle* handle_;
    IObserverManager<T>* manager_;
};

class ObserverHandle {
public:
    ObserverHandle() = default;
    // Clears the handle; an undo that fails is logged.
    ~ObserverHandle();
    ObserverHandle(ObserverHandle&&) noexcept = default;
    ObserverHandle& operator=(ObserverHandle&& other) noexcept;
    ObserverHandle(const ObserverHandle&) = delete;
    ObserverHandle& operator=(const ObserverHandle&) = delete;

    template <class T>
    ObserverBinder<T> Bind(IObserverManager<T>& manager) {
        return ObserverBinder<T>(*this, manager);
    }

    // Appends an undo to run at Clear().
    void Add(std::function<void()> rollback);

    // Runs every undo in the order they were added and empties the handle, which can then be bound
    // and filled again. An undo that throws stops the pass: the exception passes to the caller and that
    // undo and the ones after it stay in the handle. Undos added while clearing stay for the next Clear.
    void Clear();

    bool Empty() const { return guards_.empty(); }

private:
    std::vector<ScopeGuard> guards_;
};

template <class T>
ObserverBinder<T>::ObserverBinder(ObserverHandle& handle, IObserverManager<T>& manager)
    : handle_(&handle), manager_(&manager) {}

template <class T>
ObserverBinder<T>& ObserverBinder<T>::AddObserver(T observer) {
    IObserverManager<T>* manager = manager_;
    const int id = manager->AddObserver(std::move(observer));
    // When the manager is an ObserverManager the undo checks it still exists, so a handle may safely
    // outlive the event source it was bound to.
    handle_->Add([manager, id, lifetime = Internal::ObserverManagerLifetime(*manager)] {
        if (lifetime) {
            const auto alive = lifetime->lock();
            if (!alive || !*alive) return;
        }
        manager->RemoveObserver(id);
    });
    return *this;
}

}  // namespace Ovra
