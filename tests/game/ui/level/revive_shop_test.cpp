// The revive dialog of the running game (level 1 from the map, on the start-up's services) when the
// player has too few coins: "pay" holds the countdown and opens the shop on its coin tab over the level;
// coins bought there and "pay" again revive the character.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene_manager.h"
#include "framework/service_locator.h"
#include "game/services/store_manager.h"
#include "game/ui/level/revive_dialog.h"
#include "game/ui/level_scene/level_scene.h"
#include "game/ui/shop/shop_dialog.h"
#include "game/world/level/level_view.h"
#include "game/world/state/default_state_manager.h"
#include "tests/game/ui/game_rig.h"

namespace Ruskel {
namespace {

constexpr const char* kRevive = "Canvas/ReviveDialog";
constexpr const char* kCounter = "Canvas/ReviveDialog/Layer/Counter/Text";
constexpr const char* kShop = "Canvas/ShopDialog";

class ReviveShop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.StartGame(0));
        store = Ovra::ServiceLocator::Resolve<IStoreManager>();
        auto& h = rig.Harness();
        ASSERT_TRUE(h.Tap("Canvas/LevelMap/Page/Content/Button0"));
        h.Advance(0.4);
        ASSERT_TRUE(h.Tap("Canvas/PlayDialog/Layer/Play"));
        ASSERT_TRUE(rig.PassLevelOneTutorial());
        scene = Engine::SceneManager::FindObjectOfType<LevelScene>();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(rig.MakeSwipe(MoveDirection::Up));
        // A lethal hit without shield, as the hazards report it.
        scene->View()->StateManager().Fail([] {});
        ASSERT_TRUE(h.AdvanceUntil([&] { return h.IsShown(kRevive); }, 5));
        store->AddBalance("coin", 54 - store->GetBalance("coin"));
    }
    ShopDialog* Shop() {
        Engine::Object* o = rig.Harness().Find(kShop);
        return o != nullptr ? o->GetComponent<ShopDialog>() : nullptr;
    }

    Testing::GameRig rig;
    std::shared_ptr<IStoreManager> store;
    LevelScene* scene = nullptr;
};

TEST_F(ReviveShop, TooFewCoinsOpenTheCoinShopAndTheCoinsBoughtThereRevive) {
    auto& h = rig.Harness();
    h.Advance(2.1);
    ASSERT_EQ(h.Text(kCounter), "5s");
    ASSERT_TRUE(h.Tap("Canvas/ReviveDialog/Layer/Pay"));
    EXPECT_EQ(rig.analytics->Clicks().back(), "pay");
    EXPECT_EQ(store->GetBalance("coin"), 54);
    // The shop, over the level on the level's canvas, on its coin tab; the countdown stands still.
    ShopDialog* shop = Shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Tab(), ShopTab::Coin);
    EXPECT_EQ(rig.analytics->screens.back(), "shop_dialog");
    h.Advance(10);
    EXPECT_TRUE(h.IsShown(kRevive));
    EXPECT_TRUE(h.IsShown(kShop));
    EXPECT_EQ(h.Text(kCounter), "5s");

    // Free coins for a watched ad, then the shop's close button: the full time again.
    ASSERT_TRUE(h.Tap("Canvas/ShopDialog/Layer/Pages/CoinPage/Rows/FreeCoin/Action"));
    h.Advance(0.1);
    EXPECT_EQ(store->GetBalance("coin"), 254);
    ASSERT_TRUE(h.Tap("Canvas/ShopDialog/Layer/Close"));
    h.Advance(0.3);
    EXPECT_EQ(h.Find(kShop), nullptr);
    EXPECT_EQ(h.Text(kCounter), "7s");
    h.Advance(1.0);
    EXPECT_EQ(h.Text(kCounter), "6s");

    // Pay again: the revive costs its 100 coins and the level plays on.
    ASSERT_TRUE(h.Tap("Canvas/ReviveDialog/Layer/Pay"));
    h.Advance(0.3);
    EXPECT_EQ(store->GetBalance("coin"), 154);
    EXPECT_EQ(h.Find(kRevive), nullptr);
    ASSERT_TRUE(h.AdvanceUntil([&] { return scene->View()->GetState() == LevelView::State::Playing; }, 2));
    EXPECT_FALSE(h.IsShown("Canvas/LevelFailedDialog"));
}

TEST_F(ReviveShop, ClosingTheShopWithoutBuyingRestartsTheFullTime) {
    auto& h = rig.Harness();
    h.Advance(0.3);
    ASSERT_TRUE(h.Tap("Canvas/ReviveDialog/Layer/Pay"));
    ASSERT_NE(Shop(), nullptr);
    h.Advance(0.3);
    h.TapAt({5, 5});  // the shop's backdrop
    h.Advance(0.3);
    EXPECT_EQ(h.Find(kShop), nullptr);
    EXPECT_EQ(h.Text(kCounter), "7s");
    // Then the time runs out into the failed dialog as usual.
    ASSERT_TRUE(h.AdvanceUntil([&] { return h.IsShown("Canvas/LevelFailedDialog"); }, 8));
    EXPECT_EQ(store->GetBalance("coin"), 54);
}

}  // namespace
}  // namespace Ruskel
