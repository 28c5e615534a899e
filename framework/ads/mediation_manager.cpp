#include "framework/ads/mediation_manager.h"

#include "framework/native/plugin_manager.h"

namespace Ovra::Internal {

MediationManager::MediationManager() : displayer_(std::make_shared<Internal::AdDisplayer>()) {
    // A show that never closes holds its callers, and the ads and services they hold, which in turn
    // hold this displayer: the framework's end lets the show go.
    PluginManager::AtShutdown([] { Instance().displayer_->Abandon(); });
}

MediationManager& MediationManager::Instance() {
    // Never destroyed: the framework's end, which may run at process exit after the static objects made
    // later than its registration are gone, still finds it.
    static MediationManager* const instance = new MediationManager();
    return *instance;
}

void MediationManager::ResetForTests() { Instance().displayer_ = std::make_shared<Internal::AdDisplayer>(); }

}  // namespace Ovra::Internal
