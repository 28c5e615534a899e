#pragma once
// Tutorial progress: persistent flags of the tutorials that are done, and the in-game tutorial steps
// shown when a level starts (at most once a run for each level).
#include <string>
#include <string_view>
#include <vector>

#include "framework/service.h"
#include "game/services/tutorial_type.h"

namespace Ruskel {

struct ITutorialManager : virtual Ovra::IService {
    static constexpr std::string_view ServiceName = "ITutorialManager";

    virtual bool IsCompletedTutorial(TutorialType type) const = 0;
    virtual void CompleteTutorial(TutorialType type) = 0;
    // The level's step names until CompleteInGameTutorial(level) in this run; empty afterwards and for a
    // level without steps.
    virtual std::vector<std::string> GetInGameTutorial(int level) const = 0;
    virtual void CompleteInGameTutorial(int level) = 0;
};

}  // namespace Ruskel
