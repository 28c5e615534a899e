#pragma once
// The composition root: creates every service with its dependencies, gives the remote configuration its
// defaults and the audio service its sound table, registers the store's items, starts every service,
// registers them all in the ServiceLocator and applies two start-of-run corrections (the first skin is
// owned, energy refilled while the game was closed is credited).
//
// No service is registered before every one has started, so nothing can resolve a service that is not
// there yet; a fault in any construction or start faults the task and registers nothing. So does a
// packaged table that cannot be used, the level tuning included.
#include <memory>

#include "engine/tasks/task.h"
#include "framework/data_manager.h"
#include "framework/remote_config/firebase_remote_config_impl.h"
#include "game/services/skin_manager.h"
#include "game/services/store_manager.h"
#include "game/ui/startup/service_platform.h"

namespace Ruskel {

class ServiceUtils {
public:
    // Over the running game's platform.
    static Engine::Task<> Initialize();
    // Over a given platform (its empty members take the running game's choice).
    static Engine::Task<> Initialize(ServicePlatform platform);

    // DefaultStoreManager(dataManager) with the seven store items of the game registered; the skin
    // service is not consulted.
    static std::shared_ptr<IStoreManager> CreateStoreManager(std::shared_ptr<Ovra::IDataManager> dataManager,
                                                             std::shared_ptr<ISkinManager> characterManager);

    // "interstitial_level" = 2 and the packaged texts of the ads, booster, level and skin tables. Throws
    // std::runtime_error naming the resource when a packaged table is missing.
    static Ovra::RemoteConfigDefaults CreateRemoteConfigDefaults();
};

}  // namespace Ruskel
