/*
 * Forwards plugin start-up, adding and removal to a native host, which the constructor requires to
 * be non-null.
 */
#include "framework/native/plugin_manager_impl.h"

#include <stdexcept>
#include <utility>

namespace Ovra::Internal {

PluginManagerImplNative::PluginManagerImplNative(std::shared_ptr<Engine::INativeHost> host) : host_(std::move(host)) {
    if (!host_) throw std::invalid_argument("PluginManager needs a native host");
}

void PluginManagerImplNative::InitializePlugins(const std::string& version) {
    // The activity goes first, so the host already has it when its own plugin initialisation runs.
    host_->SetActivity(Engine::CurrentNativeActivity());
    host_->InitializePlugins(version);
}

void PluginManagerImplNative::AddPlugin(const std::string& name) { host_->AddPlugin(name); }

void PluginManagerImplNative::RemovePlugin(const std::string& name) { host_->RemovePlugin(name); }

}  // namespace Ovra::Internal
