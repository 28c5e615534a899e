/*
 * Runs the composition root that starts the game's services and then registers them in the service
 * locator, on a headless runtime with a virtual clock. The fixture supplies a recording audio
 * backend and an ads double, pumps the runtime until the start-up task ends, and the tests then
 * resolve services or expect Resolve to throw. The rule behind most of it is all or nothing: no
 * service can be resolved until the last start has finished, and none after a fault. The locator
 * and the Firebase manager are shared by the whole process, so the fixture resets them before and
 * after each test.
 */
#include "game/ui/startup/service_utils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/recording_audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preference_store.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/completed_task.h"
#include "engine/tasks/task_completion_source.h"
#include "framework/audio/audio_manager.h"
#include "framework/remote_config_manager.h"
#include "framework/scene_loader.h"
#include "framework/sdk/firebase_manager.h"
#include "framework/service_locator.h"
#include "game/services/energy_manager.h"
#include "game/services/game_manager.h"
#include "game/services/level_manager.h"
#include "game/services/tutorial_manager.h"
#include "game/services/skin_manager.h"
#include "game/services/store_item_id.h"
#include "game/services/store_manager.h"
#include "game/services/default_ads_manager.h"
#include "tests/game/ui/assets_without.h"
#include "tests/game/ui/profile_folder.h"
#include "tests/game/ui/sdk_bootstrap_wait.h"

namespace Ruskel {
namespace {

// An ads service that notes, when it is started, whether the registry already held any service.
class ProbingAdsManager final : public IAdsManager, public Ovra::ObserverManager<AdObserver> {
public:
    bool IsBannerAdLoaded() const override { return false; }
    bool IsBannerAdVisible() const override { return false; }
    void SetBannerAdVisible(bool) override {}
    std::pair<float, float> BannerAdSize() const override { return {0, 0}; }
    // Both kinds of ad answer at once with a refusal, so nothing here can wait for an ad.
    Engine::Task<AdAnswer> ShowInterstitialAd() override { return Engine::FromResult(AdAnswer{false, "No ad"}); }
    Engine::Task<AdAnswer> ShowRewardedAd() override { return Engine::FromResult(AdAnswer{false, "No ad"}); }
    Engine::Task<bool> Initialize() override {
        ++starts;
        // Resolve throws when the store is not registered, which is the expected case: the
        // exception is swallowed and the flag stays false. The flag turns true only if
        // registration began before this start was called.
        try {
            Ovra::ServiceLocator::Resolve<IStoreManager>();
            registryHadStore = true;
        } catch (const std::runtime_error&) {
        }
        // The held task stays pending until the test calls SetResult or SetException on the
        // source, which lets one test choose when and how the start ends.
        if (hold) return held.GetTask();
        return Engine::FromResult(false);  // a false answer must not stop the start-up
    }
    void Destroy() override {}
    int starts = 0;
    bool registryHadStore = false;
    // When set, the start stays pending until the test settles `held`.
    bool hold = false;
    Engine::TaskCompletionSource<bool> held;
};

// An exception pointer has no text of its own, so it is rethrown and caught to read what(). A task
// without a fault gives an empty string.
std::string FaultMessage(const Engine::Task<>& task) {
    try {
        if (task.Exception()) std::rethrow_exception(task.Exception());
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

// A faulted task counts as completed too, so both conditions are needed. A task that is still
// running gives false as well.
bool Succeeded(const Engine::Task<>& task) { return task.IsCompleted() && !task.IsFaulted(); }

class ServiceUtilsTest : public ::testing::Test {
protected:
    ServiceUtilsTest() : runtime(Engine::RuntimeOptions{.headless = true, .clock = &clock}) {
        // Drops what an earlier test in the same process may have left registered; otherwise the
        // checks that nothing is registered would find it.
        Ovra::ServiceLocator::Reset();
        Ovra::Internal::FirebaseManager::ResetForTests();
    }
    ~ServiceUtilsTest() override {
        // The SDK bootstrap can outlast the test body, so it is waited for while the runtime still
        // exists. Only then are the shared registries cleared.
        Testing::WaitForSdkBootstrap(runtime);
        Ovra::ServiceLocator::Reset();
        Ovra::Internal::FirebaseManager::ResetForTests();
    }

    // The factories hand out the fixture's own objects, so a test can set up the ads double
    // beforehand and compare it with the registered service afterwards. They capture this and must
    // not outlive the fixture.
    ServicePlatform Platform() {
        ServicePlatform p;
        p.makeAudioBackend = [this] { return audio; };
        p.makeAds = [this](auto, auto, auto, auto) { return ads; };
        return p;
    }

    // Runs the composition root to its end on virtual time.
    Engine::Task<> Run(ServicePlatform p) {
        // Pumping stops at the limit even if the task never ends. A hung start-up thus comes back
        // as an uncompleted task, which the callers' assertions report.
        Engine::Task<> task = ServiceUtils::Initialize(std::move(p));
        runtime.PumpUntil([&] { return task.IsCompleted(); }, 20'000);
        return task;
    }

    Testing::ProfileFolder profile;
    // The runtime is given this clock's address, so the clock has to be declared first: it is then
    // built before the runtime and destroyed after it.
    Engine::VirtualClock clock;
    Engine::Runtime runtime;
    std::shared_ptr<Engine::RecordingAudioBackend> audio = std::make_shared<Engine::RecordingAudioBackend>();
    std::shared_ptr<ProbingAdsManager> ads = std::make_shared<ProbingAdsManager>();
};

TEST_F(ServiceUtilsTest, StartsEveryServiceBeforeRegisteringAnyAndRegistersThemAll) {
    Engine::Task<> task = Run(Platform());
    ASSERT_TRUE(Succeeded(task)) << (task.IsFaulted() ? "faulted" : "still running");
    EXPECT_EQ(ads->starts, 1);
    // Stays false only if the store was not yet registered when the ads start ran.
    EXPECT_FALSE(ads->registryHadStore);
    // A false start answer is registered all the same.
    EXPECT_EQ(Ovra::ServiceLocator::Resolve<IAdsManager>().get(), ads.get());
    // A bare Resolve is a check in itself: it throws for a service that is not registered, and the
    // exception fails the test.
    Ovra::ServiceLocator::Resolve<Ovra::IDataManager>();
    Ovra::ServiceLocator::Resolve<Ovra::ISceneLoader>();
    Ovra::ServiceLocator::Resolve<Ovra::IAudioManager>();
    Ovra::ServiceLocator::Resolve<ILevelManager>();
    // Nothing was stored or fetched beforehand, so this value is the default given at start-up.
    // The next line likewise shows a new profile with one level open.
    EXPECT_EQ(Ovra::ServiceLocator::Resolve<Ovra::IRemoteConfigManager>()->GetLong("interstitial_level"), 2);
    EXPECT_EQ(Ovra::ServiceLocator::Resolve<ILevelManager>()->UnlockedLevels(), 1);
}

TEST_F(ServiceUtilsTest, RegistersTheStoreItemsWithTheirCoinGains) {
    ASSERT_TRUE(Succeeded(Run(Platform())));
    auto store = Ovra::ServiceLocator::Resolve<IStoreManager>();
    const std::pair<std::string, int> coins[] = {{"free_coin", 200},    {"coin_pack_0", 1000}, {"coin_pack_1", 3300},
                                                 {"coin_pack_2", 6900}, {"coin_pack_3", 12000}, {"coin_pack_4", 25000}};
    for (const auto& [id, amount] : coins) {
        const ItemAmounts* gains = store->GetGains(id);
        // Gains come back as a pointer, so it is checked before it is dereferenced; the id in the
        // message tells which item failed.
        ASSERT_NE(gains, nullptr) << id;
        EXPECT_EQ(*gains, (ItemAmounts{{"coin", amount}})) << id;
        // The costs must exist and be empty, which is not the same as a null pointer for an item
        // that has none registered.
        ASSERT_NE(store->GetCosts(id), nullptr) << id;
        EXPECT_TRUE(store->GetCosts(id)->empty()) << id;
    }
    ASSERT_NE(store->GetGains("remove_ads_pack"), nullptr);
    EXPECT_EQ(*store->GetGains("remove_ads_pack"), (ItemAmounts{{"remove_ads", 1}}));
    // With empty costs the purchase goes through on a balance of 0 and adds the 200 coins from the
    // table.
    store->Purchase("free_coin");
    EXPECT_EQ(store->GetBalance("coin"), 200);
}

TEST_F(ServiceUtilsTest, OwnsTheFirstSkinAndCreditsEnergyRefilledWhileClosed) {
    {
        // The inner block closes this store before the start-up reads the same file.
        Engine::PreferenceStore prefs(profile.PrefsPath());
        // The saved list holds only skin 2, so owning the first skin afterwards must come from the
        // start-up, while the saved one has to be kept.
        prefs.Set("skin_data", R"({"currentSkin":2,"ownedSkins":[2]})");
        // Saved with no energy and an old time stamp, so the 1 read at the end can only be the
        // refill credited at start-up.
        prefs.Set("energy_manager", R"({"energy":0,"lastTime":1000})");
    }
    ASSERT_TRUE(Succeeded(Run(Platform())));
    EXPECT_TRUE(Ovra::ServiceLocator::Resolve<ISkinManager>()->GetInfo(Skin::Rabbit)->IsOwned());
    EXPECT_TRUE(Ovra::ServiceLocator::Resolve<ISkinManager>()->GetInfo(Skin::Frog)->IsOwned());
    EXPECT_EQ(Ovra::ServiceLocator::Resolve<IEnergyManager>()->GetEnergy(), 1);
}

TEST_F(ServiceUtilsTest, AFaultInAStartFaultsTheTaskAndRegistersNothing) {
    ServicePlatform p = Platform();
    // The factory throws synchronously. The start-up must turn that into a faulted task; if it let
    // the exception out, Run would throw and the test would fail.
    p.makeLog = []() -> std::shared_ptr<Ovra::ILogManager> { throw std::runtime_error("no crash log today"); };
    Engine::Task<> task = Run(std::move(p));
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(Ovra::ServiceLocator::Resolve<Ovra::IDataManager>(), std::runtime_error);
    EXPECT_THROW(Ovra::ServiceLocator::Resolve<IStoreManager>(), std::runtime_error);
}

// While one start is still pending nothing is registered; once it finishes every service is registered, and
// when it faults none is. The parameter says whether the held start faults.
class ServiceUtilsHeldStartTest : public ServiceUtilsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ServiceUtilsHeldStartTest, NothingIsRegisteredUntilTheLastStartFinishes) {
    const bool fault = GetParam();
    ads->hold = true;
    Engine::Task<> task = ServiceUtils::Initialize(Platform());
    // Waits until the ads start has been called, since before that an empty registry would prove
    // nothing about the held start.
    runtime.PumpUntil([&] { return ads->starts == 1; }, 20'000);
    // The condition is never true, so this always runs its full span. It gives the other starts
    // time to finish, leaving the held one as the last.
    runtime.PumpUntil([] { return false; }, 500);
    ASSERT_EQ(ads->starts, 1);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_THROW(Ovra::ServiceLocator::Resolve<Ovra::IDataManager>(), std::runtime_error);
    EXPECT_THROW(Ovra::ServiceLocator::Resolve<ITutorialManager>(), std::runtime_error);
    EXPECT_THROW(Ovra::ServiceLocator::Resolve<IAdsManager>(), std::runtime_error);

    if (fault) {
        ads->held.SetException(std::make_exception_ptr(std::runtime_error("ads start broke")));
    } else {
        ads->held.SetResult(true);
    }
    runtime.PumpUntil([&] { return task.IsCompleted(); }, 20'000);
    ASSERT_TRUE(task.IsCompleted());
    // The task must end in both cases and its fault must match the parameter: a broken start may
    // neither hang the start-up nor be swallowed.
    EXPECT_EQ(task.IsFaulted(), fault);
    if (fault) {
        EXPECT_THROW(Ovra::ServiceLocator::Resolve<Ovra::IDataManager>(), std::runtime_error);
        EXPECT_THROW(Ovra::ServiceLocator::Resolve<ITutorialManager>(), std::runtime_error);
        EXPECT_THROW(Ovra::ServiceLocator::Resolve<IAdsManager>(), std::runtime_error);
    } else {
        EXPECT_EQ(Ovra::ServiceLocator::Resolve<IAdsManager>().get(), ads.get());
        Ovra::ServiceLocator::Resolve<Ovra::IDataManager>();
        Ovra::ServiceLocator::Resolve<ITutorialManager>();
        Ovra::ServiceLocator::Resolve<IGameManager>();
    }
}

// The generator names the two runs Completing and Faulting, where gtest would otherwise number
// them 0 and 1.
INSTANTIATE_TEST_SUITE_P(HeldThenCompletingOrFaulting, ServiceUtilsHeldStartTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Faulting" : "Completing";
                         });

// Every packaged table the services start from is required: without one the start-up faults, naming
// it, and registers nothing (the ads table included: there is no stand-in empty table).
class ServiceUtilsMissingTable : public ServiceUtilsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ServiceUtilsMissingTable, FaultsTheStartUp) {
    const char* table = GetParam();
    // Takes the table away for the lifetime of this object, so it has to be created before the
    // start-up runs.
    Testing::AssetsWithout assets(table);
    ServicePlatform p = Platform();
    p.makeAds = nullptr;  // the game's own ads service, which reads the packaged ads table too
    Engine::Task<> task = Run(std::move(p));
    ASSERT_TRUE(task.IsFaulted());
    // Only the file's stem is looked for: for Configs/level_config.json the message must contain
    // level_config, whatever else it says.
    EXPECT_NE(FaultMessage(task).find(std::filesystem::path(table).stem().string()), std::string::npos)
        << FaultMessage(task);
    EXPECT_THROW(Ovra::ServiceLocator::Resolve<IStoreManager>(), std::runtime_error);
}

// The test runs once for each path. A table that becomes required at start-up needs its path added
// here to be covered.
INSTANTIATE_TEST_SUITE_P(PackagedTables, ServiceUtilsMissingTable,
                         ::testing::Values("Configs/ads_config_android.json", "Configs/analytics_config.json",
                                           "Configs/booster_config.json", "Configs/level_config.json",
                                           "Configs/skin_config.json", "Configs/game_manager.json",
                                           "Configs/tutorial_config.json", "Configs/energy_manager.json",
                                           "Configs/chest_manager.json", "Configs/mission_manager.json",
                                           "Configs/notification_manager.json"));

TEST_F(ServiceUtilsTest, TheRunningGameAdsServiceIsTheGameAdsManager) {
    ServicePlatform p = Platform();
    // Without a factory the start-up builds its own ads service, and the cast below succeeds only
    // for that concrete type.
    p.makeAds = nullptr;
    ASSERT_TRUE(Succeeded(Run(std::move(p))));
    EXPECT_NE(std::dynamic_pointer_cast<DefaultAdsManager>(Ovra::ServiceLocator::Resolve<IAdsManager>()), nullptr);
}

}  // namespace
}  // namespace Ruskel
