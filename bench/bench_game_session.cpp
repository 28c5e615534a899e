// Peak resident memory of one game session in this process: the real start-up (every service over the
// running game's platform, the splash without its pause) on a fresh data folder, the menu, levels 1 to 3
// played to completion through the level view with their recorded solutions, then the shop opened on
// its coin page and every other tab shown once. Drawn offscreen at 540 x 960 every frame, as the window
// would be. Reported as the counter peak_rss_mb (VmHWM); the time per iteration is the session's.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "bench/bench_support.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "framework/native/plugin_manager.h"
#include "framework/sdk/firebase_manager.h"
#include "framework/service_locator.h"
#include "game/ui/menu/menu_scene.h"
#include "game/ui/startup/game_scenes.h"
#include "game/ui/startup/splash_scene.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/world/character/character.h"
#include "game/world/character/default_character_manager.h"
#include "game/world/input/input_detector.h"
#include "game/world/level/level_stage.h"
#include "game/world/level/level_view.h"
#include "game/world/replay/level_solutions.h"
#include "tests/support/ui/screen_harness.h"

namespace {

using namespace Ruskel;

double PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0;
}

// One recorded swipe at a time, each once the character is at rest.
class ReadySwipes final : public IInputDetector {
public:
    std::optional<MoveDirection> GetDirection() override {
        if (view == nullptr || next >= swipes.size()) return std::nullopt;
        Character* character = view->CharacterManager().GetCharacter();
        if (character == nullptr) return std::nullopt;
        const float rotation = character->Body() ? character->Body()->Rotation() : 0.0f;
        if (Character::CheckDash(character->IsStopped(), rotation, false, MoveDirection::Right) != DashRefusal::None) {
            return std::nullopt;
        }
        return swipes[next++].direction;
    }
    LevelView* view = nullptr;
    std::vector<Replay::Swipe> swipes;
    std::size_t next = 0;
};

bool PlayLevel(Engine::Testing::ScreenHarness& harness, int level) {
    char name[32];
    std::snprintf(name, sizeof name, "Prefabs/Levels/Level%03d", level + 1);
    const std::optional<std::string> text = Engine::Resources::LoadText(name);
    if (!text) return false;
    const Replay::LevelSolutions solutions = Replay::ReadSolutions(*text, name);
    if (!solutions.finish) return false;
    auto input = std::make_shared<ReadySwipes>();
    input->swipes = solutions.finish->swipes;
    LevelStage stage(LevelStage::Options{.inputDetector = input});
    input->view = &stage.View();
    if (!stage.View().LoadLevel(level)) return false;
    return harness.AdvanceUntil([&] { return stage.View().GetState() == LevelView::State::Completed; }, 120);
}

void BM_GameSessionPeakMemory(benchmark::State& state) {
    static Bench::BenchDir data("game-session");
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    bool ok = true;
    for (auto _ : state) {
        Ovra::ServiceLocator::Reset();
        Ovra::Internal::PluginManager::ResetForTests();
        Ovra::Internal::FirebaseManager::ResetForTests();
        Engine::Testing::ScreenHarness harness;
        bool shown = false;
        SplashScene::Options options;
        options.pauseMs = 0;
        options.onMenuShown = [&shown] { shown = true; };
        SplashScene::Configure(options);
        GameScenes::Register();
        harness.GetRuntime().Scenes().LoadSceneAsync(std::string(SplashScene::SceneName));
        ok = harness.AdvanceUntil([&] { return shown; }, 30);
        for (int level = 0; ok && level < 3; ++level) ok = PlayLevel(harness, level);
        ok = ok && harness.Tap("Canvas/Shop");
        harness.Advance(0.5);
        for (const char* tab : {"Boosters", "Characters", "Chests", "Coins"}) {
            ok = ok && harness.Tap(std::string("Canvas/ShopDialog/Layer/Tabs/") + tab);
            harness.Advance(0.2);
        }
        Ovra::ServiceLocator::Reset();
    }
    if (!ok) state.SkipWithError("the session did not run to its end");
    state.counters["peak_rss_mb"] = PeakResidentMb();
}
BENCHMARK(BM_GameSessionPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
