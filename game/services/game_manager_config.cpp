/*
 * Reads the continue dialog's and the rating prompt's settings from one configuration text into a
 * single record.
 */
#include "game/services/game_manager_config.h"

#include "game/services/config_node.h"

namespace Ruskel {
namespace {

// Number is asked for no lower bound, so the sign is checked here: 0 passes, -0.5 is reported at
// its own node.
double Duration(const ConfigNode& node) {
    const double seconds = node.Number();
    if (seconds < 0) node.Fail("must not be negative");
    return seconds;
}

}  // namespace

GameManagerConfig ParseGameManagerConfig(std::string_view text, std::string source) {
    const ConfigNode top = ConfigNode::Parse(text, std::move(source));
    GameManagerConfig config;

    const ConfigNode dialog = top.Field("continueDialog");
    config.continueDialog.autoHideDuration = Duration(dialog.Field("autoHideDuration"));
    config.continueDialog.delayCloseAppear = Duration(dialog.Field("delayCloseAppear"));
    // Steps keep the order of the text and are neither sorted nor checked for repeated levels, so
    // users of the list must not rely on ascending levels.
    for (const ConfigNode& step : dialog.Field("prices").Elements()) {
        config.continueDialog.prices.push_back({step.Field("level").Int(0), step.Field("value").Int(0)});
    }

    for (const ConfigNode& level : top.Field("rateDialog").Field("levels").Elements()) {
        config.rateDialog.levels.push_back(level.Int(0));
    }
    return config;
}

}  // namespace Ruskel
