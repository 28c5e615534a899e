/*
 * Builds the game's services and hands each one its dependencies through its constructor.
 * Initialize completes the platform's factories with WithDefaults, starts data, log, analytics and
 * remote configuration one after another, and constructs the rest on top of them. A table then
 * pairs each service with the function that publishes it, so that starting and publishing are two
 * separate passes over the same rows. The services are shared pointers, held by the table during
 * start-up. An exception leaves the coroutine at the point where it was thrown and skips the steps
 * after it.
 */
#include "game/ui/startup/service_utils.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/sdl_mixer_audio_backend.h"
#include "engine/tasks/when_all.h"
#include "framework/analytics/default_analytics_manager.h"
#include "framework/audio/default_audio_manager.h"
#include "framework/default_scene_loader.h"
#include "framework/remote_config/firebase_remote_config_manager.h"
#include "framework/sdk/firebase_analytics_manager.h"
#include "framework/sdk/firebase_log_manager.h"
#include "framework/service_locator.h"
#include "game/services/config_source.h"
#include "game/services/default_ads_manager.h"
#include "game/services/default_booster_manager.h"
#include "game/services/default_chest_manager.h"
#include "game/services/default_energy_manager.h"
#include "game/services/default_game_manager.h"
#include "game/services/default_level_manager.h"
#include "game/services/default_logger_manager.h"
#include "game/services/default_mission_manager.h"
#include "game/services/default_notification_manager.h"
#include "game/services/default_skin_manager.h"
#include "game/services/default_store_manager.h"
#include "game/services/default_time_manager.h"
#include "game/services/default_tutorial_manager.h"
#include "game/services/skin.h"
#include "game/services/sound_table.h"
#include "game/services/store_item.h"
#include "game/services/store_item_id.h"
#include "game/world/tuning/default_config_manager.h"

namespace Ruskel {
namespace {

// One row of the start-up table: the service to start and how it is registered under its interface's
// registry name once every start has finished.
struct StartUpEntry {
    // Held as the common base so that one loop can start services of different types.
    std::shared_ptr<Ovra::IService> service;
    std::function<void()> provide;
};

// Interface is named by the caller and Service is deduced: Entry<ITimeManager>(time) deduces
// DefaultTimeManager and publishes the pointer as ITimeManager. The lambda holds its own shared
// pointer, so the entry keeps the service alive until provide has run.
template <Ovra::NamedService Interface, class Service>
StartUpEntry Entry(const std::shared_ptr<Service>& service) {
    return {service, [service] { Ovra::ServiceLocator::Provide(std::static_pointer_cast<Interface>(service)); }};
}

}  // namespace

// Works on a copy, so the caller's platform stays as it was and the factories it set are kept.
// Only factories are filled in here; the services themselves are made when Initialize calls them.
ServicePlatform ServicePlatform::WithDefaults() const {
    ServicePlatform p = *this;
    if (!p.makeData) p.makeData = [] { return std::make_shared<DefaultDataManager>(); };
    if (!p.makeLog) p.makeLog = [] { return std::make_shared<Ovra::Internal::FirebaseLogManager>(); };
    if (!p.makeInnerAnalytics)
        p.makeInnerAnalytics = [] { return std::make_shared<Ovra::Internal::FirebaseAnalyticsManager>(); };
    if (!p.makeRemoteConfig) {
        p.makeRemoteConfig = [](std::shared_ptr<Ovra::IDataManager> data, Ovra::RemoteConfigDefaults defaults) {
            return std::make_shared<Ovra::Internal::FirebaseRemoteConfigManager>(std::move(data), std::move(defaults));
        };
    }
    if (!p.makeAudioBackend) p.makeAudioBackend = [] { return std::make_shared<Engine::SdlMixerAudioBackend>(); };
    if (!p.makeLocalNotifications) {
        // Takes the concrete data service, not the IDataManager interface, because the
        // notifications are built over its Texts().
        p.makeLocalNotifications = [](DefaultDataManager& data) {
            return std::make_shared<Engine::LocalNotifications>(data.Texts());
        };
    }
    if (!p.makeAds) {
        p.makeAds = [](std::shared_ptr<Ovra::IAnalyticsManager> analytics, std::shared_ptr<Ovra::IAudioManager> audio,
                       std::shared_ptr<Ovra::IRemoteConfigManager> remote, std::shared_ptr<IStoreManager> store) {
            return std::make_shared<DefaultAdsManager>(std::move(analytics), std::move(audio), std::move(remote),
                                                       std::move(store));
        };
    }
    return p;
}

// The keys are the names the remote configuration receives these defaults under, and they need not
// match the resource's name: "ads_config" is read from ads_config_android. The texts are loaded
// during this call, so a missing table stops the start-up before any SDK service is made.
Ovra::RemoteConfigDefaults ServiceUtils::CreateRemoteConfigDefaults() {
    Ovra::RemoteConfigDefaults defaults;
    defaults.emplace("interstitial_level", std::int64_t{2});
    defaults.emplace("ads_config", LoadPackagedConfig("Configs/ads_config_android"));
    defaults.emplace("booster_config", LoadPackagedConfig("Configs/booster_config"));
    defaults.emplace("level_config", LoadPackagedConfig("Configs/level_config"));
    defaults.emplace("skin_config", LoadPackagedConfig("Configs/skin_config"));
    return defaults;
}

std::shared_ptr<IStoreManager> ServiceUtils::CreateStoreManager(std::shared_ptr<Ovra::IDataManager> dataManager,
                                                                std::shared_ptr<ISkinManager> /*characterManager*/) {
    auto store = std::make_shared<DefaultStoreManager>(std::move(dataManager));
    // Each row becomes one item with a single gain of coins: CoinPack1 is registered as an item
    // that gives 3300 of StoreItemId::Coin. A further coin pack needs only a row here.
    const std::pair<std::string_view, int> items[] = {
        {StoreItemId::FreeCoin, 200},   {StoreItemId::CoinPack0, 1000},  {StoreItemId::CoinPack1, 3300},
        {StoreItemId::CoinPack2, 6900}, {StoreItemId::CoinPack3, 12000}, {StoreItemId::CoinPack4, 25000},
    };
    for (const auto& [id, coins] : items) {
        auto item = std::make_shared<StoreItem>(std::string(id));
        item->AddGain(std::string(StoreItemId::Coin), coins);
        store->RegisterItem(item);
    }
    // Two ids are at work: RemoveAdsPack names the item in the store, RemoveAds names what it
    // gives, with an amount of 1.
    auto removeAds = std::make_shared<StoreItem>(std::string(StoreItemId::RemoveAdsPack));
    removeAds->AddGain(std::string(StoreItemId::RemoveAds), 1);
    store->RegisterItem(removeAds);
    return store;
}

Engine::Task<> ServiceUtils::Initialize() { return Initialize(ServicePlatform{}); }

// The platform is taken by value because this is a coroutine: its frame then owns the factories
// across every suspension, even when the caller's object is gone.
Engine::Task<> ServiceUtils::Initialize(ServicePlatform platformArg) {
    const ServicePlatform platform = platformArg.WithDefaults();

    // 1. The data service first: every other one stores through it.
    std::shared_ptr<DefaultDataManager> data = platform.makeData();
    // Awaited before anything else is built, so the constructors below receive a data service that
    // has already started.
    co_await data->Initialize();

    // 2.-4. The configuration texts, then the three SDK services, each started before the next.
    Ovra::RemoteConfigDefaults defaults = CreateRemoteConfigDefaults();
    // Read before the log and analytics services are made, so an exception here leaves no SDK
    // service behind.
    const std::string analyticsConfig = LoadPackagedConfig("Configs/analytics_config");
    // The level tuning is read when a level scene opens; a table that cannot be used is refused here,
    // naming the file, rather than when the player presses Play.
    DefaultConfigManager::Load();
    std::shared_ptr<Ovra::ILogManager> log = platform.makeLog();
    // Only the inner service comes from the platform; the event mapping around it is the same
    // whichever factory is used.
    auto analytics = std::make_shared<Ovra::DefaultAnalyticsManager>(platform.makeInnerAnalytics(), analyticsConfig);
    // Construction and start are apart: remote is built here but starts only after log and
    // analytics have finished. The defaults are moved away and must not be read afterwards.
    std::shared_ptr<Ovra::IRemoteConfigManager> remote = platform.makeRemoteConfig(data, std::move(defaults));
    // Three separate awaits rather than one WhenAll keep the order strict: analytics does not
    // begin until the log has started, nor remote until analytics has.
    co_await log->Initialize();
    co_await analytics->Initialize();
    Engine::Log::Info("ServiceUtils: log and analytics started");
    co_await remote->Initialize();
    Engine::Log::Info("ServiceUtils: remote configuration started");

    // 5. Time, audio with the sound table, the scene loader.
    auto time = std::make_shared<DefaultTimeManager>();
    auto audio = std::make_shared<Ovra::DefaultAudioManager>(data, MakeSoundTable(), platform.makeAudioBackend());
    auto sceneLoader = std::make_shared<Ovra::DefaultSceneLoader>();

    // 6. The game's services, each given what it stands on.
    auto boosters = std::make_shared<DefaultBoosterManager>(data, remote);
    auto skins = std::make_shared<DefaultSkinManager>(data, remote, boosters);
    std::shared_ptr<IStoreManager> store = CreateStoreManager(data, skins);
    auto levels = std::make_shared<DefaultLevelManager>(data, remote);
    std::shared_ptr<IAdsManager> ads = platform.makeAds(analytics, audio, remote, store);
    auto energy = std::make_shared<DefaultEnergyManager>(data, remote, boosters, time);
    // The notifications factory gets the data service by reference, so makeData has to answer a
    // non-null pointer.
    auto notifications =
        std::make_shared<DefaultNotificationManager>(analytics, data, remote, platform.makeLocalNotifications(*data));
    auto chests = std::make_shared<DefaultChestManager>(data, remote, notifications, skins, store, time);
    // Made ahead of missions, which takes it as an argument, and published through the table as
    // well.
    auto logger = std::make_shared<DefaultLoggerManager>();
    auto missions = std::make_shared<DefaultMissionManger>(data, remote, time, logger, store);
    auto game = std::make_shared<DefaultGameManager>(remote);
    auto tutorial = std::make_shared<DefaultTutorialManager>(data);

    // 7.-8. Start every service in the table's order and wait for all; a false answer does not stop the
    // start-up (the service is registered all the same), a fault does. Then register in the same order.
    const std::vector<StartUpEntry> table = {
        Entry<Ovra::IDataManager>(data),           Entry<ITimeManager>(time),
        Entry<Ovra::IAudioManager>(audio),         Entry<Ovra::ILogManager>(log),
        Entry<Ovra::IRemoteConfigManager>(remote), Entry<IAdsManager>(ads),
        Entry<Ovra::IAnalyticsManager>(analytics), Entry<Ovra::ISceneLoader>(sceneLoader),
        Entry<IStoreManager>(store),               Entry<IEnergyManager>(energy),
        Entry<ISkinManager>(skins),                Entry<INotificationManager>(notifications),
        Entry<IChestManager>(chests),              Entry<IBoosterManager>(boosters),
        Entry<ILoggerManager>(logger),             Entry<IMissionManager>(missions),
        Entry<ILevelManager>(levels),              Entry<IGameManager>(game),
        Entry<ITutorialManager>(tutorial)};
    // Data, log, analytics and remote were already started above and have rows in the table too,
    // so their Initialize is called twice and has to bear the second call.
    std::vector<Engine::Task<bool>> starts;
    starts.reserve(table.size());
    // Initialize is called row by row without awaiting in between, so a service cannot count on an
    // earlier row having finished its start.
    for (const StartUpEntry& entry : table) starts.push_back(entry.service->Initialize());
    // A fault leaves the coroutine here, ahead of the loop that publishes, which is what keeps the
    // locator empty after a failed start.
    co_await Engine::WhenAll(std::move(starts));
    Engine::Log::Info("ServiceUtils: every service started");
    for (const StartUpEntry& entry : table) entry.provide();

    // 9.-10. The first skin is always owned; energy refilled while the game was closed is credited.
    skins->GetInfo(Skin::Rabbit)->SetOwned(true);
    // Comes last, once boosters, time and remote configuration, which energy was built on, have
    // started too.
    energy->CheckRefillWhenStart();
}

}  // namespace Ruskel
