#pragma once
// Observer managers: an event source holds the records its subscribers registered and hands each of
// them to a dispatcher when it raises an event. A record is a plain struct of std::function members;
// the dispatcher calls the member that matches the event when it is set.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Ovra {

template <class T>
class IObserverManager {
public:
    using Dispatcher = std::function<void(const T&)>;

    virtual ~IObserverManager() = default;
    // Registers the record and answers its id.
    virtual int AddObserver(T observer) = 0;
    // True when the id was registered (and is not any more).
    virtual bool RemoveObserver(int id) = 0;
    // Calls the dispatcher once for every registered record.
    virtual void DispatchEvent(const Dispatcher& dispatcher) = 0;
};

template <class T>
class ObserverManager;

namespace Internal {

// What an observer manager shares with its dispatches in progress and with the handles bound to it.
// A dispatch keeps it alive, so a callback may even destroy the manager: the remaining records are
// then skipped. Handles hold it weakly to learn whether the manager still exists.
template <class T>
struct ObserverRegistry {
    std::map<int, std::shared_ptr<const T>> records;
    bool alive = true;
};

// A flag that reads true while the manager lives, when the manager is an ObserverManager<T>;
// nothing for other implementations, whose lifetime their users must guarantee.
template <class T>
std::optional<std::weak_ptr<const bool>> ObserverManagerLifetime(IObserverManager<T>& manager);

}  // namespace Internal

// The usual implementation of IObserverManager<T>; services and event sources derive from it
// (interfaces that extend IObserverManager<T> should do so virtually, so that a class deriving from
// both such an interface and ObserverManager<T> has one IObserverManager<T>).
//
// Ids start at 0 and are never reused. Dispatch is safe when a callback adds or removes observers of
// the manager that is dispatching: it visits the records that were registered when it started, in
// registration order, skips those removed meanwhile (a record stays alive while its own callback runs)
// and leaves records added during the dispatch to the next one. An exception thrown by the dispatcher
// ends the dispatch and passes to the caller. Main thread only; no lock.
template <class T>
class ObserverManager : public virtual IObserverManager<T> {
public:
    using typename IObserverManager<T>::Dispatcher;

    ObserverManager() : registry_(std::make_shared<Internal::ObserverRegistry<T>>()) {}
    ~ObserverManager() override {
        registry_->alive = false;
        registry_->records.clear();
    }
    ObserverManager(const ObserverManager&) = delete;
    ObserverManager& operator=(const ObserverManager&) = delete;

    int AddObserver(T observer) override {
        if (counter_ == std::numeric_limits<std::int32_t>::max()) {
            throw std::length_error("ObserverManager: observer ids are exhausted");
        }
        const int id = counter_++;
        registry_->records.emplace(id, std::make_shared<const T>(std::move(observer)));
        return id;
    }

    bool RemoveObserver(int id) override { return registry_->records.erase(id) > 0; }

    void DispatchEvent(const Dispatcher& dispatcher) override {
        const auto registry = registry_;
        if (registry->records.empty()) return;
        std::vector<std::pair<int, std::shared_ptr<const T>>> snapshot(registry->records.begin(),
                                                                       registry->records.end());
        for (const auto& [id, record] : snapshot) {
            if (!registry->records.contains(id)) continue;
            dispatcher(*record);
        }
    }

private:
    friend std::optional<std::weak_ptr<const bool>> Internal::ObserverManagerLifetime<T>(
        IObserverManager<T>& manager);

    std::int32_t counter_ = 0;
    std::shared_ptr<Internal::ObserverRegistry<T>> registry_;
};

namespace Internal {

template <class T>
std::optional<std::weak_ptr<const bool>> ObserverManagerLifetime(IObserverManager<T>& manager) {
    if (auto* concrete = dynamic_cast<ObserverManager<T>*>(&manager)) {
        return std::weak_ptr<const bool>(std::shared_ptr<const bool>(concrete->registry_, &concrete->registry_->alive));
    }
    return std::nullopt;
}

}  // namespace Internal

}  // namespace Ovra
