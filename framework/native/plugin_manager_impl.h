#pragma once
// The plugin manager's native half: hands the app and the framework version to the native host and
// adds and removes the native plugins by name.
#include <memory>
#include <string>

#include "engine/host/native_host.h"

namespace Ovra::Internal {

class IPluginManagerImpl {
public:
    virtual ~IPluginManagerImpl() = default;
    virtual void InitializePlugins(const std::string& version) = 0;
    virtual void AddPlugin(const std::string& name) = 0;
    virtual void RemovePlugin(const std::string& name) = 0;
};

class PluginManagerImplNative : public IPluginManagerImpl {
public:
    explicit PluginManagerImplNative(std::shared_ptr<Engine::INativeHost> host);
    // SetActivity(the running app), then InitializePlugins(version).
    void InitializePlugins(const std::string& version) override;
    void AddPlugin(const std::string& name) override;
    void RemovePlugin(const std::string& name) override;

private:
    std::shared_ptr<Engine::INativeHost> host_;
};

}  // namespace Ovra::Internal
