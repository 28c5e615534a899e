// The game killed at each write of an exchange made on its screens (coins for a booster level, for a
// character, for energy; a claimed mission task and its reward; the free chest, its notification and
// its reward):
// whichever write the kill comes at, the next start finds all of the exchange or none of it. The kill
// is a real SIGKILL of a child process running the whole game over its real preference file, at the
// exact write-ahead-log write where a transaction begins.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/scene_manager.h"
#include "engine/json/json.h"
#include "engine/notify/local_notifications.h"
#include "engine/prefs/preference_store.h"
#include "framework/service_locator.h"
#include "game/services/booster_manager.h"
#include "game/services/chest_manager.h"
#include "game/services/energy_manager.h"
#include "game/services/mission_manager.h"
#include "game/services/skin_manager.h"
#include "game/services/store_manager.h"
#include "game/ui/menu/menu_scene.h"
#include "game/ui/menu_dialogs/mission_dialog.h"
#include "game/ui/menu_dialogs/mission_task_view.h"
#include "game/ui/menu_dialogs/refill_dialog.h"
#include "game/ui/shop/chest_shop_layer.h"
#include "tests/game/ui/game_rig.h"
#include "tests/support/dying_sqlite_files.h"

namespace Ruskel {
namespace {

using Engine::Testing::DyingSqliteFiles;

struct Exchange {
    const char* name;
    // Run in the game before the kill is armed: coins and the screen the exchange is made on.
    std::function<void(Testing::GameRig&)> prepare;
    // The exchange itself.
    std::function<void(Testing::GameRig&)> make;
    // What the next start finds of the exchange, as one text.
    std::function<std::string(Engine::PreferenceStore&)> read;
};

std::string Member(const std::optional<std::string>& text, const char* name) {
    if (!text) return "<none>";
    const std::optional<Engine::Json> json = Engine::ParseJson(*text);
    if (!json || !json->is_object() || !json->contains(name)) return "<no " + std::string(name) + ">";
    return Engine::DumpJson((*json)[name]);
}

std::string Coins(Engine::PreferenceStore& store) { return "coins " + store.Get("store_manager").value_or("<none>"); }

void OpenShopTab(Testing::GameRig& rig, const std::string& tab) {
    ASSERT_TRUE(rig.Harness().Tap("Canvas/Shop"));
    rig.Harness().Advance(0.3);
    ASSERT_TRUE(rig.Harness().Tap("Canvas/ShopDialog/Layer/Tabs/" + tab));
    rig.Harness().Frame();
}

std::shared_ptr<IStoreManager> Store() { return Ovra::ServiceLocator::Resolve<IStoreManager>(); }

const Exchange kExchanges[] = {
    {"a booster upgrade",
     [](Testing::GameRig& rig) {
         Store()->AddBalance("coin", 1000);
         OpenShopTab(rig, "Boosters");
     },
     [](Testing::GameRig& rig) { ASSERT_TRUE(rig.Harness().Tap("Canvas/ShopDialog/Layer/Pages/BoosterPage/Rows/Booster0/Action")); },
     [](Engine::PreferenceStore& store) { return Coins(store) + " boosters " + store.Get("booster_data").value_or("<none>"); }},
    {"a character purchase",
     [](Testing::GameRig& rig) {
         Store()->AddBalance("coin", Ovra::ServiceLocator::Resolve<ISkinManager>()->GetInfo(Skin::Frog)->Cost());
         OpenShopTab(rig, "Characters");
     },
     [](Testing::GameRig& rig) {
         ASSERT_TRUE(rig.Harness().Tap("Canvas/ShopDialog/Layer/Pages/CharacterPage/Rows/Character2/Action"));
     },
     [](Engine::PreferenceStore& store) { return Coins(store) + " skins " + store.Get("skin_data").value_or("<none>"); }},
    {"a full energy refill",
     [](Testing::GameRig& rig) {
         auto energy = Ovra::ServiceLocator::Resolve<IEnergyManager>();
         energy->AddEnergy(-energy->GetEnergy());
         Store()->AddBalance("coin", energy->GetPriceFullEnergy());
         RefillDialog* dialog = RefillDialog::Create();
         dialog->Show(*Engine::SceneManager::FindObjectOfType<MenuScene>()->canvas);
         rig.Harness().Advance(0.5);
     },
     [](Testing::GameRig&) { Engine::SceneManager::FindObjectOfType<RefillDialog>()->OnGetFullEnergyPressed(nullptr); },
     [](Engine::PreferenceStore& store) { return Coins(store) + " energy " + Member(store.Get("energy_manager"), "energy"); }},
    {"a mission task claimed",
     [](Testing::GameRig& rig) {
         MissionDialog* dialog = MissionDialog::Create();
         dialog->Show(*Engine::SceneManager::FindObjectOfType<MenuScene>()->canvas);
         rig.Harness().Advance(0.5);
     },
     [](Testing::GameRig& rig) {
         Engine::SceneManager::FindObjectOfType<MissionDialog>()->taskViews[0]->OnButtonPressed();  // a watched ad
         rig.Harness().Advance(0.1);
     },
     [](Engine::PreferenceStore& store) {
         // The mission is stored as a JSON string holding the mission's JSON.
         std::optional<std::string> mission;
         if (auto text = store.Get("current_mission")) {
             if (auto json = Engine::ParseJson(*text); json && json->is_string()) mission = json->get<std::string>();
         }
         std::string claimed = "<none>";
         if (mission) {
             if (auto json = Engine::ParseJson(*mission)) claimed = Engine::DumpJson((*json)["tasks"][0]["claimed"]);
         }
         // The drawn task, and so its reward, differs from run to run: whether anything was credited.
         const std::string balances = Member(store.Get("store_manager"), "balances");
         const bool credited = balances.find_first_of("123456789") != std::string::npos;
         return std::string("credited ") + (credited ? "yes" : "no") + " claimed " + claimed;
     }},
    {"the free chest",
     [](Testing::GameRig& rig) { OpenShopTab(rig, "Chests"); },
     [](Testing::GameRig&) {
         const Chest chest = Ovra::ServiceLocator::Resolve<IChestManager>()->GetChests().front();
         Engine::SceneManager::FindObjectOfType<ChestShopLayer>()->OpenFreeChest(chest, nullptr);
     },
     [](Engine::PreferenceStore& store) {
         std::size_t sent = 0;
         if (auto text = store.Get(Engine::LocalNotifications::StoreKey)) {
             if (auto json = Engine::ParseJson(*text); json && json->contains("notifications")) sent = (*json)["notifications"].size();
         }
         // The drawn reward differs from run to run: whether anything was credited.
         const std::string balances = Member(store.Get("store_manager"), "balances");
         const bool credited = balances.find_first_of("123456789") != std::string::npos;
         return "taken " + std::string(store.Has("last_free_chest_time") ? "yes" : "no") + " notifications " +
                std::to_string(sent) + " ids " + Member(store.Get("notification_manager"), "identifierDictionary") +
                " credited " + (credited ? "yes" : "no");
     }},
};

// Runs the game in a child process: prepares the exchange, lets `commits` commits of the exchange land
// (none: all of them) and is killed at the next; answers what a new start finds.
std::string RunKilled(const Exchange& exchange, std::optional<int> commits) {
    int fds[2];
    if (pipe(fds) != 0) return "<no pipe>";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        DyingSqliteFiles::Install();
        // The rig is never destroyed: its folder must outlive the child, and the process ends as a kill
        // would end it.
        auto* rig = new Testing::GameRig;
        const std::string path = rig->profile.PrefsPath();
        if (::write(fds[1], path.data(), path.size()) != static_cast<ssize_t>(path.size())) _exit(20);
        close(fds[1]);
        if (!rig->StartGame(0)) _exit(21);
        exchange.prepare(*rig);
        if (::testing::Test::HasFatalFailure()) _exit(22);
        if (commits) DyingSqliteFiles::Arm(*commits);
        exchange.make(*rig);
        _exit(::testing::Test::HasFatalFailure() ? 23 : 0);
    }
    close(fds[1]);
    std::string path;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) path.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    const bool ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::string found = killed ? "killed: " : ended ? "ended: " : "failed " + std::to_string(status) + ": ";
    if (!path.empty()) {
        {
            Engine::PreferenceStore store(path);
            found += exchange.read(store);
        }
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(path).parent_path().parent_path(), ignored);
    }
    return found;
}

TEST(ExchangeKill, AKillAtAnyWriteLeavesAllOfTheExchangeOrNone) {
    for (const Exchange& exchange : kExchanges) {
        SCOPED_TRACE(exchange.name);
        const std::string before = RunKilled(exchange, 0);
        const std::string after = RunKilled(exchange, std::nullopt);
        ASSERT_EQ(before.rfind("killed: ", 0), 0u) << before;
        ASSERT_EQ(after.rfind("ended: ", 0), 0u) << after;
        const std::string none = before.substr(8);
        const std::string all = after.substr(7);
        ASSERT_NE(none, all);
        for (int commits = 1; commits <= 2; ++commits) {
            SCOPED_TRACE(commits);
            const std::string found = RunKilled(exchange, commits);
            const std::string state = found.substr(found.find(": ") + 2);
            EXPECT_TRUE(state == none || state == all) << found << "\nnone: " << none << "\nall:  " << all;
        }
    }
}

}  // namespace
}  // namespace Ruskel
