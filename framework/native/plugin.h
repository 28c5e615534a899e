#pragma once
// The native plugins (the ad networks and the other outside services hosted on the native side).
#include <functional>

namespace Ovra {

// Marker of the native plugin objects made by Internal::PluginManager::CreatePlugin.
class IPlugin {
public:
    virtual ~IPlugin() = default;
};

// Handed to a plugin for its own end: removes the native plugin and forgets the object, so that the
// next CreatePlugin makes a new one. Runs once; later calls do nothing.
using PluginDestroyer = std::function<void()>;

}  // namespace Ovra
