// The services over a real SQLite file: play a little, close everything, open it again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/preference_store.h"
#include "game/services/default_booster_manager.h"
#include "game/services/default_data_manager.h"
#include "game/services/default_level_manager.h"
#include "game/services/default_skin_manager.h"
#include "game/services/default_store_manager.h"
#include "game/services/default_tutorial_manager.h"
#include "tests/game/services/services_test_support.h"

namespace Ruskel {
namespace {

using Testing::FakeRemoteConfigManager;
using Testing::Ready;

struct Services {
    // Members are built in the order of their declarations below, so `data` and `remote` exist
    // before the managers that take them, and `boosters` before `skins`.
    explicit Services(const std::string& path)
        : data(std::make_shared<DefaultDataManager>(path)),
          remote(std::make_shared<FakeRemoteConfigManager>()),
          store(std::make_shared<DefaultStoreManager>(data)),
          levels(std::make_shared<DefaultLevelManager>(data, remote)),
          tutorials(std::make_shared<DefaultTutorialManager>(data)),
          boosters(std::make_shared<DefaultBoosterManager>(data, remote)),
          skins(std::make_shared<DefaultSkinManager>(data, remote, boosters)) {
        // The data service comes first because the other five read their records from it. `Ready`
        // throws if a task is still pending, so a service that cannot start at once ends the test
        // here. `remote` needs no start: its constructor has already filled its values.
        for (Ovra::IService* service : std::initializer_list<Ovra::IService*>{
                 data.get(), store.get(), levels.get(), tutorials.get(), boosters.get(), skins.get()}) {
            EXPECT_TRUE(Ready(service->Initialize()));
        }
    }

    std::shared_ptr<DefaultDataManager> data;
    std::shared_ptr<FakeRemoteConfigManager> remote;
    std::shared_ptr<DefaultStoreManager> store;
    std::shared_ptr<DefaultLevelManager> levels;
    std::shared_ptr<DefaultTutorialManager> tutorials;
    std::shared_ptr<DefaultBoosterManager> boosters;
    std::shared_ptr<DefaultSkinManager> skins;
};

TEST(PersistenceRoundTrip, EveryRecordSurvivesARestart) {
    Testing::TempDir dir;
    const std::string path = dir.File("prefs.db");
    {
        Services game(path);
        // A new player wears Rabbit without owning it, so ownership is set by hand to get 0 into
        // `ownedSkins`.
        game.skins->GetInfo(Skin::Rabbit)->SetOwned(true);
        // The coins work out as 250 - shield cost - skeleton cost + 400. The final balance of 0
        // therefore holds only while the two packaged prices add up to 650.
        for (int i = 0; i < 250; ++i) game.store->AddBalance("coin", 1);
        game.levels->CompleteLevel(0, 3);
        game.levels->CompleteLevel(1, 2);
        game.tutorials->CompleteTutorial(TutorialType::GameController);
        auto shield = game.boosters->GetInfo(Booster::ShieldTime);
        // The price is read before the level rises, so the coins pay for the step from level 0 to
        // level 1.
        game.store->AddBalance("coin", -shield->Cost());
        shield->SetLevel(shield->Level() + 1);
        game.store->AddBalance("coin", -game.skins->GetInfo(Skin::Skeleton)->Cost() + 400);
        game.skins->GetInfo(Skin::Skeleton)->SetOwned(true);
        game.skins->SetCurrentSkin(Skin::Skeleton);
    }
    {
        // The braces above have destroyed the services by now, so this reads what reached the file
        // and not what a manager still holds in memory.
        Engine::PreferenceStore raw(path);
        EXPECT_EQ(raw.Get("store_manager").value_or(""), R"({"balances":{"coin":0}})");
        // Two completed levels give three entries: finishing level 1 unlocks level 2, which is
        // stored with no stars. `UnlockedLevels` returns 3 below for the same reason.
        EXPECT_EQ(raw.Get("level_data").value_or(""),
                  R"({"levels":[{"stars":3,"rewarded":false},{"stars":2,"rewarded":false},)"
                  R"({"stars":0,"rewarded":false}]})");
        EXPECT_EQ(raw.Get("tutorial_manager").value_or(""), R"({"tutorial":{"game_controller":true}})");
        // Boosters still at level 0 are written as well, not just the upgraded one.
        EXPECT_EQ(raw.Get("booster_data").value_or(""),
                  R"({"boosters":{"ShieldTime":{"level":1},"CoinBonus":{"level":0},"CoinAddicted":{"level":0}}})");
        EXPECT_EQ(raw.Get("skin_data").value_or(""), R"({"currentSkin":1,"ownedSkins":[0,1]})");
    }
    Services game(path);
    EXPECT_EQ(game.store->GetBalance("coin"), 0);
    EXPECT_EQ(game.levels->UnlockedLevels(), 3);
    EXPECT_EQ(game.levels->GetLevelInfo(1)->Stars(), 2);
    EXPECT_TRUE(game.tutorials->IsCompletedTutorial(TutorialType::GameController));
    EXPECT_EQ(game.boosters->GetInfo(Booster::ShieldTime)->Level(), 1);
    EXPECT_EQ(game.skins->CurrentSkin(), Skin::Skeleton);
    EXPECT_TRUE(game.skins->GetInfo(Skin::Skeleton)->IsOwned());
}

TEST(PersistenceRoundTrip, UnreadableRecordIsKeptAsideInTheFile) {
    Testing::TempDir dir;
    const std::string path = dir.File("prefs.db");
    {
        Engine::PreferenceStore raw(path);
        // The text breaks off before its closing braces, so nothing in it can be parsed and the
        // whole record is put aside.
        raw.Set("store_manager", R"({"balances":{"coin":12)");
        // This one is valid JSON with a single bad field: `currentSkin` is a text where a number
        // belongs.
        raw.Set("skin_data", R"({"currentSkin":"frog","ownedSkins":[0,2]})");
    }
    {
        Services game(path);
        EXPECT_EQ(game.store->GetBalance("coin"), 0);
        EXPECT_TRUE(game.skins->GetInfo(Skin::Frog)->IsOwned()) << "the readable field is kept";
        // The new record goes under the original key, so this save must leave the copy put aside
        // untouched.
        game.store->AddBalance("coin", 3);
    }
    Engine::PreferenceStore raw(path);
    EXPECT_EQ(raw.Get("store_manager.corrupt").value_or(""), R"({"balances":{"coin":12)");
    EXPECT_EQ(raw.Get("store_manager").value_or(""), R"({"balances":{"coin":3}})");
}

}  // namespace
}  // namespace Ruskel
