#pragma once
// The game rules: the continue (revive) dialog's settings and price, and when a rating prompt is due.
#include <string_view>

#include "framework/service.h"
#include "game/services/game_manager_config.h"

namespace Ruskel {

struct IGameManager : virtual Ovra::IService {
    static constexpr std::string_view ServiceName = "IGameManager";

    // The same record on every call.
    virtual const ContinueDialogConfig& GetContinueDialogConfig() const = 0;
    // The greatest price among the steps from whose level on it applies; 0 when none applies.
    virtual int GetContinuePrice(int level) const = 0;
    virtual bool ShouldShowRateDialog(int level) const = 0;
};

}  // namespace Ruskel
