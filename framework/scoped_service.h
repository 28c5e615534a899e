#pragma once
// Registers a service for the lifetime of a scope (a tool's run, a replay, a test), then puts back the
// service that was registered under the same name before, or none:
//
//   Ovra::ScopedService<IAudioManager> audio(std::make_shared<SilentAudioManager>());
//
// The scoped service is destroyed (Destroy()) when the scope ends. If something else was provided under
// the name meanwhile (which destroyed the scoped one), that registration stays.
#include <memory>
#include <stdexcept>
#include <utility>

#include "framework/service_locator.h"

namespace Ovra {

template <NamedService T>
class ScopedService {
public:
    explicit ScopedService(std::shared_ptr<T> service) : service_(std::move(service)) {
        if (!service_) throw std::invalid_argument("ScopedService: the service is null");
        previous_ = ServiceLocator::Exchange<T>(service_);
    }
    ~ScopedService() {
        std::shared_ptr<IService> current = ServiceLocator::Exchange<T>(std::dynamic_pointer_cast<T>(previous_));
        const std::shared_ptr<IService> mine = service_;
        if (current != mine) {
            ServiceLocator::Exchange<T>(std::dynamic_pointer_cast<T>(current));  // leave the newer one in place
            return;
        }
        service_->Destroy();
    }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

    T& operator*() const { return *service_; }
    T* operator->() const { return service_.get(); }
    const std::shared_ptr<T>& Get() const { return service_; }

private:
    std::shared_ptr<T> service_;
    std::shared_ptr<IService> previous_;
};

}  // namespace Ovra
