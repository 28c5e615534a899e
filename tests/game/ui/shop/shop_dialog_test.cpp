/*
 * Plays the shop through a running game: a fixture starts the game, taps the menu's shop button,
 * waits for the dialog to open and keeps a pointer to it. The tests then press nodes by their
 * canvas path and read the result back from shown texts, the coin balance, logged clicks and
 * recorded sounds. Service state is set up directly through the service locator, before the tab
 * concerned is opened. Time moves only when a test advances the harness, so a press is followed by
 * a frame or a short wait wherever its effect needs one.
 */
#include "game/ui/shop/shop_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/recording_audio_backend.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "framework/service_locator.h"
#include "game/services/booster_manager.h"
#include "game/services/skin_manager.h"
#include "game/services/store_manager.h"
#include "game/ui/menu/menu_scene.h"
#include "game/ui/shop/chest_shop_layer.h"
#include "game/ui/shop/shop_tab_button.h"
#include "game/ui/shop/shop_tab_layer.h"
#include "tests/game/ui/game_rig.h"
#include "tests/game/ui/opening_presses.h"

namespace Ruskel {
namespace {

using Testing::GameRig;

constexpr const char* kShop = "Canvas/ShopDialog";
// Both prefixes end in a slash, so a page or tab name is appended as it stands: "CoinPage" becomes
// Canvas/ShopDialog/Layer/Pages/CoinPage.
constexpr const char* kPages = "Canvas/ShopDialog/Layer/Pages/";
constexpr const char* kTabs = "Canvas/ShopDialog/Layer/Tabs/";

class ShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here keeps the test body from running, so the tests can use store and
        // shop without checking them for null.
        ASSERT_TRUE(rig.StartGame(0));
        store = Ovra::ServiceLocator::Resolve<IStoreManager>();
        ASSERT_TRUE(rig.Harness().Tap("Canvas/Shop"));
        // A shop still opening ignores Hide, as the backdrop test below shows. The wait hands the
        // tests a dialog that is fully open.
        rig.Harness().Advance(0.3);
        shop = Engine::SceneManager::FindObjectOfType<ShopDialog>();
        ASSERT_NE(shop, nullptr);
    }
    std::string Page(const std::string& rest) { return kPages + rest; }
    // The extra frame lets the page change take effect before anything is read. A failed assertion
    // leaves this helper but not the calling test, which goes on with the old page.
    void OpenTab(const char* tab) {
        ASSERT_TRUE(rig.Harness().Tap(std::string(kTabs) + tab));
        rig.Harness().Frame();
    }
    // Counts the tap sounds since the game started, those made while reaching the shop included.
    // Tests therefore compare with a count taken earlier and not with a fixed number.
    int Taps() {
        int n = 0;
        for (const auto& call : rig.audio->Calls())
            if (call.kind == Engine::RecordingAudioBackend::CallKind::PlaySound && call.path == "Audio/sfx_tap") ++n;
        return n;
    }
    int Coins() { return store->GetBalance("coin"); }

    // Declared first and so destroyed last: the store reference is released before the game is
    // torn down.
    GameRig rig;
    std::shared_ptr<IStoreManager> store;
    // Points into the scene and owns nothing, so it is good only as long as the dialog exists.
    ShopDialog* shop = nullptr;
};

TEST_F(ShopTest, OpensOnTheCoinPageWithTheFreeCoinRow) {
    EXPECT_EQ(rig.analytics->screens.back(), "shop_dialog");
    // The full list is compared: opening the shop logs one click, and choosing the first page logs
    // none.
    EXPECT_EQ(rig.analytics->Clicks(), (std::vector<std::string>{"shop"}));
    EXPECT_EQ(shop->Tab(), ShopTab::Coin);
    EXPECT_EQ(rig.Harness().Text("Canvas/ShopDialog/Layer/Header/Title"), "SHOP");
    // The chest page was created first and is hidden again.
    ASSERT_EQ(shop->tabLayers.size(), 4u);
    // The tests reach layers and buttons by index, so creation order matters: 0 is the chest page,
    // 2 the boosters and 3 the characters.
    EXPECT_NE(shop->tabLayers[0]->GetComponent<ChestShopLayer>(), nullptr);
    EXPECT_FALSE(rig.Harness().IsShown(Page("ChestPage")));
    EXPECT_TRUE(rig.Harness().IsShown(Page("CoinPage")));
    EXPECT_EQ(rig.Harness().Text(Page("CoinPage/Rows/FreeCoin/Name")), "Free Coin");
    EXPECT_EQ(rig.Harness().Text(Page("CoinPage/Rows/FreeCoin/Description")), "x200");
    EXPECT_TRUE(rig.Harness().IsShown(Page("CoinPage/Rows/FreeCoin/Action/Free")));
}

TEST_F(ShopTest, ATabPressLogsPlaysAndShowsOnlyItsPage) {
    // Taken before the press, because opening the shop may already have played taps.
    const int taps = Taps();
    OpenTab("Boosters");
    EXPECT_EQ(rig.analytics->Clicks().back(), "shop_tab_2");
    EXPECT_EQ(Taps(), taps + 1);
    EXPECT_TRUE(rig.Harness().IsShown(Page("BoosterPage")));
    for (const char* other : {"ChestPage", "CoinPage", "CharacterPage"}) EXPECT_FALSE(rig.Harness().IsShown(Page(other)));
    int selected = 0;
    // The sum proves that one button is selected and the next check which one. Either alone would
    // miss a second button left lit.
    for (ShopTabButton* tab : shop->tabButtons) selected += tab->IsSelected() ? 1 : 0;
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(shop->tabButtons[2]->IsSelected());
    // A press on the tab that is already open still plays its tap and leaves the page up.
    OpenTab("Boosters");
    EXPECT_EQ(rig.analytics->Clicks().back(), "shop_tab_2");
    EXPECT_EQ(Taps(), taps + 2);
    EXPECT_TRUE(rig.Harness().IsShown(Page("BoosterPage")));
}

TEST_F(ShopTest, AnUpgradeSpendsItsCostAndShowsTheNextLevel) {
    // The balance starts at 0, so after the upgrade it must be exactly 1000 less the cost.
    store->AddBalance("coin", 1000);
    OpenTab("Boosters");
    auto info = Ovra::ServiceLocator::Resolve<IBoosterManager>()->GetInfo(Booster::CoinBonus);
    // Read before the press, because Cost() follows the level: afterwards it gives the price of
    // the next upgrade, which the row is then expected to show.
    const int cost = info->Cost();
    // The label counts from one and Level() from zero: level 0 reads Lv1, and level 1 after the
    // upgrade reads Lv2.
    EXPECT_EQ(rig.Harness().Text(Page("BoosterPage/Rows/Booster1/Name")), "Coin Bonus Lv1");
    ASSERT_TRUE(rig.Harness().Tap(Page("BoosterPage/Rows/Booster1/Action")));
    EXPECT_EQ(Coins(), 1000 - cost);
    EXPECT_EQ(info->Level(), 1);
    EXPECT_EQ(rig.Harness().Text(Page("BoosterPage/Rows/Booster1/Name")), "Coin Bonus Lv2");
    EXPECT_EQ(rig.Harness().Text(Page("BoosterPage/Rows/Booster1/Action/Upgrade/Cost")), std::to_string(info->Cost()));
    EXPECT_EQ(rig.analytics->Clicks().back(), "upgrade_booster_1");
}

TEST_F(ShopTest, AtTheTopLevelTheRowShowsMaxAndTakesNoPress) {
    auto info = Ovra::ServiceLocator::Resolve<IBoosterManager>()->GetInfo(Booster::ShieldTime);
    // The level is set on the booster itself and before the tab opens, so no upgrade has to be
    // bought on the way.
    info->SetLevel(info->MaxLevel());
    // With this many coins, an unchanged balance cannot be put down to a lack of money.
    store->AddBalance("coin", 100000);
    OpenTab("Boosters");
    EXPECT_TRUE(rig.Harness().IsShown(Page("BoosterPage/Rows/Booster0/Action/Max")));
    EXPECT_FALSE(rig.Harness().IsShown(Page("BoosterPage/Rows/Booster0/Action/Upgrade")));
    // Presses a point on the screen instead of asserting a tap on the node, since the row is
    // expected to take no press. The proof is the balance staying the same.
    rig.Harness().TapAt(rig.Harness().CenterOf(Page("BoosterPage/Rows/Booster0/Action")));
    rig.Harness().Frame();
    EXPECT_EQ(Coins(), 100000);
}

TEST_F(ShopTest, TooFewCoinsSpendNothingAndLeadToTheCoinPage) {
    OpenTab("Boosters");
    // No coins were added, so the balance is 0. The click is still logged, but neither the balance
    // nor the level may move.
    ASSERT_TRUE(rig.Harness().Tap(Page("BoosterPage/Rows/Booster1/Action")));
    rig.Harness().Advance(0.3);
    EXPECT_EQ(rig.analytics->Clicks().back(), "upgrade_booster_1");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Ovra::ServiceLocator::Resolve<IBoosterManager>()->GetInfo(Booster::CoinBonus)->Level(), 0);
    EXPECT_EQ(rig.Harness().Text("Canvas/InfoDialog/Layer/Content"), "You don't have enough coin");
    // The booster page stays up behind the message; the switch to the coins comes with the press
    // on Ok.
    EXPECT_TRUE(rig.Harness().IsShown(Page("BoosterPage")));
    ASSERT_TRUE(rig.Harness().Tap("Canvas/InfoDialog/Layer/Ok"));
    rig.Harness().Advance(0.3);
    EXPECT_EQ(shop->Tab(), ShopTab::Coin);
    EXPECT_TRUE(rig.Harness().IsShown(Page("CoinPage")));
}

TEST_F(ShopTest, BuyingASkinMakesItOwnedAndCurrentAndOwnedRowsOfferUse) {
    auto skins = Ovra::ServiceLocator::Resolve<ISkinManager>();
    const int cost = skins->GetInfo(Skin::Frog)->Cost();
    // Exactly the price is credited, so a balance of 0 afterwards shows that the full cost was
    // taken and nothing more.
    store->AddBalance("coin", cost);
    OpenTab("Characters");
    EXPECT_FALSE(rig.Harness().IsShown(Page("CharacterPage/Rows/Character0/Action")));  // the skin in use
    ASSERT_TRUE(rig.Harness().Tap(Page("CharacterPage/Rows/Character2/Action")));
    rig.Harness().Frame();
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(skins->GetInfo(Skin::Frog)->IsOwned());
    EXPECT_EQ(skins->CurrentSkin(), Skin::Frog);
    // Buying also puts the skin to use, so its row loses the action button, while row 0, owned but
    // no longer in use, now offers Use.
    EXPECT_FALSE(rig.Harness().IsShown(Page("CharacterPage/Rows/Character2/Action")));
    EXPECT_TRUE(rig.Harness().IsShown(Page("CharacterPage/Rows/Character0/Action/Use")));
    ASSERT_TRUE(rig.Harness().Tap(Page("CharacterPage/Rows/Character0/Action")));
    rig.Harness().Frame();
    EXPECT_EQ(rig.analytics->Clicks().back(), "use_character_0");
    EXPECT_EQ(skins->CurrentSkin(), Skin::Rabbit);
    EXPECT_TRUE(rig.Harness().IsShown(Page("CharacterPage/Rows/Character2/Action/Use")));
}

// Every character card shows its texts inside its frame (clear of the rim), and every card's bonus lines
// at one size: the three lines of the last skins neither shrink nor run over the frame.
TEST_F(ShopTest, EveryCharacterCardHoldsItsTextsAtOneSize) {
    OpenTab("Characters");
    rig.Harness().PixelAt(0, 0);  // a drawn frame: the texts laid out and rasterised
    constexpr float rim = 22;  // the frame's rim, reference units
    std::vector<int> descriptionSizes;
    for (int i = 0; i < 7; ++i) {
        const std::string card = Page("CharacterPage/Rows/Character" + std::to_string(i));
        SCOPED_TRACE(card);
        Engine::Object* cardNode = rig.Harness().Find(card);
        ASSERT_NE(cardNode, nullptr);
        const Engine::Vec2 size = cardNode->GetComponent<Engine::RectTransform>()->Size();
        for (const char* part : {"Name", "Description"}) {
            Engine::Object* node = cardNode->FindChild(part);
            ASSERT_NE(node, nullptr) << part;
            auto* text = node->GetComponent<Engine::UiText>();
            const Engine::Rect at = node->GetComponent<Engine::RectTransform>()->LocalRect();
            if (text->Text().empty()) continue;  // the first skin has no bonus
            // The drawn rectangle is relative to the text's node and that node's rectangle to the
            // card, so the two offsets are added before comparing with the rim. On a card 300
            // units wide, for example, the text has to lie between 22 and 278.
            const Engine::Rect drawn = text->DrawnRect();
            ASSERT_GT(drawn.width, 0) << part;
            EXPECT_GE(at.x + drawn.x, rim) << part;
            EXPECT_GE(at.y + drawn.y, rim) << part;
            EXPECT_LE(at.x + drawn.x + drawn.width, size.x - rim) << part << ": " << text->Text();
            EXPECT_LE(at.y + drawn.y + drawn.height, size.y - rim) << part << ": " << text->Text();
            if (std::string(part) == "Description") descriptionSizes.push_back(text->DrawnPixelSize());
        }
    }
    // Seven cards less the first, whose description is empty, leave six. The count also keeps the
    // loop below from passing on an empty list.
    ASSERT_EQ(descriptionSizes.size(), 6u);
    for (int size : descriptionSizes) EXPECT_EQ(size, descriptionSizes.front());
}

TEST_F(ShopTest, TheFreeCoinsComeOnceForAWatchedAdAndNotForAFailedOne) {
    ASSERT_TRUE(rig.Harness().Tap(Page("CoinPage/Rows/FreeCoin/Action")));
    rig.Harness().Advance(0.1);
    EXPECT_EQ(rig.analytics->Clicks().back(), "free_coin");
    // With no answer queued, the rig's ad counts as watched and pays the 200 coins that the row
    // announces.
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(rig.ads->rewarded, 1);
    EXPECT_FALSE(rig.Harness().IsShown("Canvas/BlockDialog"));

    // Queued for the next rewarded ad, so the same press now meets a failure: the balance stays at
    // 200 and the ad's message is shown.
    rig.ads->rewardedAnswers.push_back({false, "No internet"});
    ASSERT_TRUE(rig.Harness().Tap(Page("CoinPage/Rows/FreeCoin/Action")));
    rig.Harness().Advance(0.3);
    EXPECT_EQ(Coins(), 200);
    // The blocking dialog has to go after a failure too, or it would stay over the shop.
    EXPECT_FALSE(rig.Harness().IsShown("Canvas/BlockDialog"));
    EXPECT_EQ(rig.Harness().Text("Canvas/InfoDialog/Layer/Content"), "No internet");
}

// A press on any row plays one tap and runs the row's handler (seen in the click it logs).
TEST_F(ShopTest, EveryRowPressPlaysTheTapAndRunsItsHandler) {
    store->AddBalance("coin", 1000);
    // An owned skin that is not in use makes row 2 offer Use, so the press logs use_character_2
    // and not a purchase.
    Ovra::ServiceLocator::Resolve<ISkinManager>()->GetInfo(Skin::Frog)->SetOwned(true);
    struct Row {
        const char* tab;
        const char* action;
        const char* click;
    };
    for (const Row& row : {Row{"Boosters", "BoosterPage/Rows/Booster1/Action", "upgrade_booster_1"},
                           Row{"Characters", "CharacterPage/Rows/Character2/Action", "use_character_2"},
                           Row{"Coins", "CoinPage/Rows/FreeCoin/Action", "free_coin"}}) {
        SCOPED_TRACE(row.action);
        OpenTab(row.tab);
        // Counted after the tab is opened, because the tab press plays a tap of its own.
        const int taps = Taps();
        ASSERT_TRUE(rig.Harness().Tap(Page(row.action)));
        EXPECT_EQ(Taps(), taps + 1);
        EXPECT_EQ(rig.analytics->Clicks().back(), row.click);
        rig.Harness().Advance(0.3);
    }
}

TEST_F(ShopTest, TheBackdropAndCloseWaitForTheOpeningButTabsDoNot) {
    // A second shop, pressed at once.
    Engine::Canvas* canvas = Engine::SceneManager::FindObjectOfType<MenuScene>()->canvas;
    ShopDialog* fresh = ShopDialog::Show(*canvas);
    ASSERT_NE(fresh, nullptr);
    const std::size_t clicks = rig.analytics->Clicks().size();
    // Calls the handler directly, with no frame run since Show, so the opening cannot have moved
    // on. The tab must change all the same.
    fresh->tabButtons[3]->OnPressed();
    EXPECT_EQ(fresh->Tab(), ShopTab::Character);
    EXPECT_EQ(rig.analytics->Clicks().size(), clicks + 1);
    // Comes while the dialog is opening and must be dropped, not put off: the dialog is still
    // there after the wait.
    fresh->Hide();
    rig.Harness().Advance(0.1);
    EXPECT_TRUE(rig.Harness().IsShown("Canvas/ShopDialog"));
    EXPECT_FALSE(fresh->IsDestroyed());
    rig.Harness().Advance(0.3);
    bool hidden = false;
    // Set only after the dropped Hide, so the flag can be raised by the second one alone.
    fresh->DidHideCallback = [&] { hidden = true; };
    fresh->Hide();
    rig.Harness().Advance(0.3);
    EXPECT_TRUE(hidden);
}

// Does without the fixture, whose shop is already open by the time a test body runs. The helper is
// given the paths of the menu button and of the dialog.
TEST(ShopOpening, TheCloseButtonAndTheBackdropActOnlyOnceOpen) {
    Testing::ExpectClosePressesOnlyOnceOpen("Canvas/Shop", kShop);
}

}  // namespace
}  // namespace Ruskel
