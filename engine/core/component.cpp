/*
 * Holds the component code that needs the runtime world or the C++ ABI: liveness, enabling and
 * readable type names.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/runtime_world.h"

namespace Engine {

Component::~Component() {
    if (!alive_) return;
    alive_->alive = false;
    alive_->freed = true;
}

std::weak_ptr<const bool> Component::Liveness() const {
    // Created on first request if the object has not supplied one; the destructor accepts its
    // absence.
    if (!alive_) alive_ = std::make_shared<LivenessToken>();
    return AliveFlag(alive_);
}

Transform& Component::GetTransform() const { return object_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before attachment only the flag changes.
    if (object_) RuntimeWorld::Get().Reconcile(*this);
}

bool Component::IsActiveAndEnabled() const { return enabledState_; }

std::string TypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : mangled;
    // __cxa_demangle allocates with malloc; freeing null after a failure is harmless.
    std::free(demangled);
    return out;
}

}  // namespace Engine
