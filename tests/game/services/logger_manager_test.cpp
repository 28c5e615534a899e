/*
 * Checks that DefaultLoggerManager passes a logged event to its observers within the Log call and
 * in the order they were added, and pins the text of several event names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/observer_handle.h"
#include "game/services/default_logger_manager.h"
#include "game/services/log_event.h"
#include "game/services/mission_action.h"
#include "tests/game/services/services_test_support.h"

namespace Ruskel {
namespace {

TEST(LoggerManager, EveryObserverHearsEachEventAtOnce) {
    DefaultLoggerManager logger;
    EXPECT_TRUE(Testing::Ready(logger.Initialize()));
    std::vector<std::string> heard;
    // Declared after heard, so it is destroyed first and no observer outlives the list it writes
    // to.
    Ovra::ObserverHandle handle;
    handle.Bind(logger)
        .AddObserver({.OnLogged = [&](const std::string& name, int amount) { heard.push_back("a " + name + " " + std::to_string(amount)); }})
        .AddObserver({})
        .AddObserver({.OnLogged = [&](const std::string& name, int amount) { heard.push_back("b " + name + " " + std::to_string(amount)); }});
    // The middle observer has no OnLogged and must simply be passed over, leaving two lines per
    // event.
    logger.Log(LogEvent::OpenFreeChest, 1);
    logger.Log(LogEvent::OpenChest, 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"a open_free_chest 1", "b open_free_chest 1", "a open_chest 3",
                                               "b open_chest 3"}));
    handle.Clear();
    logger.Log(LogEvent::OpenChest, 1);
    // Two events for two listeners made four lines; a fifth would mean that Clear left an observer
    // attached.
    EXPECT_EQ(heard.size(), 4u);
}

TEST(LoggerManager, MissionActionsAreGameEventNames) {
    // The same text that logging LogEvent::OpenChest produced above, so a mission action can be
    // matched against logged names.
    EXPECT_EQ(MissionAction::OpenNormalChest, "open_chest");
    EXPECT_EQ(MissionAction::Got3Star, "three_star");
    EXPECT_EQ(MissionAction::GotFullDot, "full_dot");
    EXPECT_EQ(LogEvent::WithOutRevive, "with_out_revive");
}

}  // namespace
}  // namespace Ruskel
