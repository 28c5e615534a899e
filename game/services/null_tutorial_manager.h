#pragma once
// Tutorial progress when there is none: no tutorial is done, none has steps, and nothing is kept.
#include <string>
#include <vector>

#include "engine/tasks/completed_task.h"
#include "framework/null_service.h"
#include "game/services/tutorial_manager.h"

namespace Ruskel {

class NullTutorialManager : public ITutorialManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}

    bool IsCompletedTutorial(TutorialType /*type*/) const override { return false; }
    void CompleteTutorial(TutorialType /*type*/) override {}
    std::vector<std::string> GetInGameTutorial(int /*level*/) const override { return {}; }
    void CompleteInGameTutorial(int /*level*/) override {}
};

}  // namespace Ruskel

template <>
struct Ovra::NullServiceOf<Ruskel::ITutorialManager> {
    using type = Ruskel::NullTutorialManager;
};
