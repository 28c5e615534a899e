#pragma once
// Resolving a service from a screen: the registered service, or null when none is registered (a screen
// shown in a development program or a test without that service), so a missing sound service costs
// the sound, not the screen.
#include <memory>
#include <stdexcept>

#include "framework/service_locator.h"

namespace Ruskel {

template <Ovra::NamedService T>
std::shared_ptr<T> TryResolve() {
    try {
        return Ovra::ServiceLocator::Resolve<T>();
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

}  // namespace Ruskel
