#pragma once
// The game rules of "Configs/game_manager": the continue (revive) dialog and the rating prompt.
#include <string>
#include <string_view>
#include <vector>

namespace Ruskel {

// A price step: from the zero-based `level` on, the continue costs `value` coins.
struct PriceConfig {
    int level = 0;
    int value = 0;
};

struct ContinueDialogConfig {
    double autoHideDuration = 0.0;
    double delayCloseAppear = 0.0;
    std::vector<PriceConfig> prices;
};

struct RateDialogConfig {
    // The zero-based levels after which the rating prompt is due.
    std::vector<int> levels;
};

struct GameManagerConfig {
    ContinueDialogConfig continueDialog;
    RateDialogConfig rateDialog;
};

// Every member is required; durations are numbers of at least 0, levels and prices whole numbers of at
// least 0. Throws ConfigError naming `source` and the field.
GameManagerConfig ParseGameManagerConfig(std::string_view text, std::string source);

}  // namespace Ruskel
