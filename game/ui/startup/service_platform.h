#pragma once
// What the composition root takes from the platform rather than making itself: the outside SDKs'
// services, the sound device, the local notifications, the ads service and the data service's file.
// Every member left empty takes the running game's choice (ServicePlatform::WithDefaults); tests replace
// the pieces they script.
#include <functional>
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/notify/local_notifications.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/remote_config/firebase_remote_config_impl.h"
#include "framework/remote_config_manager.h"
#include "framework/sdk/log_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/default_data_manager.h"
#include "game/services/store_manager.h"

namespace Ruskel {

struct ServicePlatform {
    // The data service (default: the preference file under the user's data folder, XDG_DATA_HOME).
    std::function<std::shared_ptr<DefaultDataManager>()> makeData;
    // The crash-log service (default: over the SDK library beside the program).
    std::function<std::shared_ptr<Ovra::ILogManager>()> makeLog;
    // The analytics service under the event mapping (default: over the SDK library).
    std::function<std::shared_ptr<Ovra::IAnalyticsManager>()> makeInnerAnalytics;
    // The remote configuration over the data service and the game's defaults (default: over the SDK).
    std::function<std::shared_ptr<Ovra::IRemoteConfigManager>(std::shared_ptr<Ovra::IDataManager>,
                                                               Ovra::RemoteConfigDefaults)>
        makeRemoteConfig;
    // Where sounds play (default: the sound device through SDL_mixer, silent without one).
    std::function<std::shared_ptr<Engine::AudioBackend>()> makeAudioBackend;
    // The platform's local notifications over the data service's store (default: the system clock).
    std::function<std::shared_ptr<Engine::LocalNotifications>(DefaultDataManager&)> makeLocalNotifications;
    // The game's ads service over analytics, audio, remote configuration and store.
    std::function<std::shared_ptr<IAdsManager>(std::shared_ptr<Ovra::IAnalyticsManager>,
                                               std::shared_ptr<Ovra::IAudioManager>,
                                               std::shared_ptr<Ovra::IRemoteConfigManager>,
                                               std::shared_ptr<IStoreManager>)>
        makeAds;

    // This platform with every empty member filled with the running game's choice.
    ServicePlatform WithDefaults() const;
};

}  // namespace Ruskel
