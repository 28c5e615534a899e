#include "framework/ads/mediation_manager.h"

namespace Ovra::Internal {

MediationManager::MediationManager() : displayer_(std::make_shared<AsyncHelper<AdResult>>()) {}

MediationManager& MediationManager::Instance() {
    static MediationManager instance;
    return instance;
}

void MediationManager::ResetForTests() { Instance().displayer_ = std::make_shared<AsyncHelper<AdResult>>(); }

}  // namespace Ovra::Internal
