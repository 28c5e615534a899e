#pragma once
// The process-wide holder of the shared displayer (AdDisplayer): the one single-flight show through
// which every full-screen ad of every network shows. Every network plugin takes it at construction.
// The framework's end (PluginManager::Shutdown) abandons a show still pending on it.
#include <memory>

#include "framework/ads/ad_displayer.h"

namespace Ovra::Internal {

class MediationManager {
public:
    // Made when first used. Main thread only.
    static MediationManager& Instance();

    const std::shared_ptr<Internal::AdDisplayer>& AdDisplayer() const { return displayer_; }

    // Tests: a fresh displayer, so a show left pending by one test does not reach the next.
    static void ResetForTests();

private:
    MediationManager();

    std::shared_ptr<Internal::AdDisplayer> displayer_;
};

}  // namespace Ovra::Internal
