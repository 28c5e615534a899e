#pragma once
#include <memory>
#include <set>

#include "framework/data_manager.h"
#include "game/services/tutorial_config.h"
#include "game/services/tutorial_data.h"
#include "game/services/tutorial_manager.h"

namespace Ruskel {

// The flags are kept under "tutorial_manager" and written after every change; the steps come from the
// packaged "Configs/tutorial_config"; the levels whose in-game tutorial was completed are remembered for
// the run only.
class DefaultTutorialManager final : public ITutorialManager {
public:
    using Config = TutorialConfig;
    using Data = TutorialData;
    static constexpr std::string_view ConfigPath = "Configs/tutorial_config";

    explicit DefaultTutorialManager(std::shared_ptr<Ovra::IDataManager> dataManager);

    // A flag that is not stored reads false. Throws std::invalid_argument for a value outside TutorialType.
    bool IsCompletedTutorial(TutorialType type) const override;
    void CompleteTutorial(TutorialType type) override;
    std::vector<std::string> GetInGameTutorial(int level) const override;
    void CompleteInGameTutorial(int level) override;

    // Faults with ConfigError when the packaged text is missing or does not validate.
    Engine::Task<bool> Initialize() override;
    void Destroy() override {}

private:
    Engine::Task<bool> Start();

    std::shared_ptr<Ovra::IDataManager> dataManager_;
    Engine::Task<bool> initializer_;
    Data data_;
    Config config_;
    std::set<int> completedInGame_;
};

}  // namespace Ruskel
