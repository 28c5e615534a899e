// The gameplay world, headless, on the shipped levels:
//   BM_FixedStepVsBareBox2D   one fixed step of the largest level (physics plus the five activities),
//                             and in the same run a bare Box2D world stepping copies of the same bodies
//                             in the same state; "ratio" is world / bare (aim: within 1.5). When the
//                             character is lost the level is rebuilt; the step after a rebuild, which
//                             pairs every new shape, is reported apart ("after_reset_*_ms").
//   BM_BuildLargestLevel      rebuilding the largest level from its template with warm pools, one world
//                             step between two builds as in play (aim: under 2 ms).
//   BM_ReplaySolutions        replaying every level's recorded solutions headlessly, each a fresh run;
//                             "sim_per_wall" is simulated seconds per wall second (aim: above 1000).
// and on the largest level the loader accepts (LevelFile::kMaxSize square, generated):
//   BM_LargestAcceptedWalls   a level of nothing but walls (one box each): loading and building it, then
//                             tearing it all down again; the time is the teardown, "build_ms" the build
//                             (both must grow linearly with the number of cells).
//   BM_FixedStepLargestAccepted  one fixed step of a large maze (walls on every other cell of every
//                             other row, the character dashing round), and the bare Box2D ratio as above.
//   BM_FixedStepFullLevel     one fixed step of a level filled to the border with dots, with a mix of
//                             every kind of thing, or with monsters (aim: under 2 ms: what does not move
//                             costs nothing per step); the bare Box2D ratio as above.
//   BM_TeardownFullLevel      tearing down such a level after some steps as the game does when a level
//                             is left (the stage goes, the next frame drops it from the runtime's lists;
//                             the runtime lives on) (aim: under 50 ms); "build_ms" the build.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/world_impl.h"
#include "engine/tasks/clock.h"
#include "framework/service_locator.h"
#include "game/world/entity/default_entity_manager.h"
#include "game/world/entity/updater.h"
#include "game/world/input/input_detector.h"
#include "game/world/level/level_file.h"
#include "game/world/level/level_stage.h"
#include "game/world/level/level_view.h"
#include "game/world/replay/level_solutions.h"
#include "game/world/replay/replay_driver.h"
#include "game/world/replay/replay_services.h"
#include "game/world/replay/shipped_levels.h"

namespace {

using namespace Ruskel;

constexpr float kStep = DefaultEntityManager::kFixedStep;

struct Level {
    std::string name;
    std::string text;
    LevelFileData data;
};

std::vector<Level> ShippedLevels() {
    std::vector<Level> levels;
    for (Replay::ShippedLevel& level : Replay::ShippedLevels()) {
        std::string name = level.file.filename().string();
        try {
            LevelFileData data = LevelFile::Parse(level.text, level.file.string());
            levels.push_back({std::move(name), std::move(level.text), std::move(data)});
        } catch (const LevelFileError&) {
        }
    }
    return levels;
}

std::optional<Level> LargestLevel() {
    std::optional<Level> largest;
    auto cells = [](const Level& level) { return level.data.layers.front().width * level.data.layers.front().height; };
    for (Level& level : ShippedLevels())
        if (!largest || cells(level) > cells(*largest)) largest = std::move(level);
    return largest;
}

// A generated level of kMaxSize x kMaxSize cells: all walls but the start (`maze` false), or a maze of
// corridors with walls on every other cell of every other row, a coin in each corridor cell of the
// first column and the exit in the far corner (`maze` true).
Level GeneratedLevel(bool maze) {
    const int n = LevelFile::kMaxSize;
    std::vector<std::string> rows;
    for (int r = 0; r < n; ++r) {
        std::string row;
        for (int c = 0; c < n; ++c) {
            const bool border = r == 0 || c == 0 || r == n - 1 || c == n - 1;
            std::string token = "#";
            if (maze && !border) token = (r % 2 == 0 && c % 2 == 0) ? "#" : (c == 1 ? "c" : ".");
            if (r == n - 2 && c == 1) token = "S";
            if (maze && r == 1 && c == n - 2) token = "E";
            if (!maze && r == n - 2 && c == 2) token = ".";
            row += (c ? " " : "") + token;
        }
        rows.push_back(std::move(row));
    }
    std::string text = "{\"layers\": [{\"tileset\": \"tileset\", \"rows\": [";
    for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? ",\"" : "\"") + rows[i] + "\"";
    text += "]}]}";
    const std::string name = maze ? "LargestMaze.json" : "LargestWalls.json";
    return {name, text, LevelFile::Parse(text, name)};
}

// What fills every inner cell of a generated full level.
enum class Fill { Dots, Mixed, Monsters };

const char* FillName(Fill fill) {
    switch (fill) {
        case Fill::Dots: return "FullOfDots.json";
        case Fill::Mixed: return "FullMixed.json";
        case Fill::Monsters: return "FullOfMonsters.json";
    }
    return "";
}

// A generated level of kMaxSize x kMaxSize cells: walls round the border, the start in the lower left
// and the exit in the upper right corner, every other cell filled: with dots, with monsters, or (mixed)
// with a repeating run of things that stay where they are (dots, coins, walls, spikes, stars, springs,
// doors, blinks) and, in one cell of every 251, one that moves or fires (a monster, roller, balloon, gun
// or rotator in turn).
Level GeneratedFullLevel(Fill fill) {
    static constexpr const char* kStill[] = {"o", "c", "#", "o", "^", "o", "*", "o", "s", "o", "D", "o", "=", "o", "c"};
    static constexpr const char* kMovers[] = {"M", "R", "B", "G", ")"};
    const int n = LevelFile::kMaxSize;
    std::string text = "{\"layers\": [{\"tileset\": \"tileset\", \"rows\": [";
    for (int r = 0; r < n; ++r) {
        text += r ? ",\"" : "\"";
        for (int c = 0; c < n; ++c) {
            const bool border = r == 0 || c == 0 || r == n - 1 || c == n - 1;
            const int cell = r * n + c;
            const char* token = fill == Fill::Dots       ? "o"
                                : fill == Fill::Monsters ? "M"
                                : cell % 251 == 0        ? kMovers[cell / 251 % std::size(kMovers)]
                                                         : kStill[cell % std::size(kStill)];
            if (border) token = "#";
            if (r == n - 2 && c == 1) token = "S";
            if (r == 1 && c == n - 2) token = "E";
            if (c) text += ' ';
            text += token;
        }
        text += '"';
    }
    text += "]}]}";
    const std::string name = FillName(fill);
    return {name, text, LevelFile::Parse(text, name)};
}

// Keeps the character dashing around: right, up, left, down, whenever the controller asks.
class Circling final : public IInputDetector {
public:
    std::optional<MoveDirection> GetDirection() override {
        static constexpr MoveDirection kOrder[] = {MoveDirection::Right, MoveDirection::Up, MoveDirection::Left,
                                                   MoveDirection::Down};
        return kOrder[next_++ % 4];
    }

private:
    unsigned next_ = 0;
};

// A headless runtime with the replay services and a stage holding the largest level.
struct WorldScene {
    Engine::VirtualClock clock;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<LevelStage> stage;

    bool Build(const Level& level) {
        Engine::Log::SetThreshold(Engine::LogLevel::Error);
        runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{true, &clock, 1.0f, 0});
        Engine::Physics2D::ResetSettings();
        Ovra::ServiceLocator::Provide<Ovra::IAudioManager>(std::make_shared<Replay::RecordingAudioManager>());
        Ovra::ServiceLocator::Provide<IBoosterManager>(std::make_shared<Replay::FixedBoosterManager>(3.0, 0.0));
        Ovra::ServiceLocator::Provide<ISkinManager>(std::make_shared<Replay::FixedSkinManager>(Skin::Rabbit));
        stage = std::make_unique<LevelStage>(LevelStage::Options{.tuning = std::nullopt,
                                                                 .inputDetector = std::make_shared<Circling>(),
                                                                 .cameraRig = nullptr,
                                                                 .random = Replay::SeededRandomFloat(1)});
        return stage->View().LoadLevelTemplate(LevelFile::BuildTemplate(level.data, level.name), level.name);
    }

    ~WorldScene() {
        stage.reset();
        runtime.reset();
    }
};

// A bare Box2D world that mirrors the level's bodies: before each of its steps it takes over the
// bodies' poses and velocities (and makes copies of new bodies, drops those of vanished ones), so both
// worlds step the same bodies in the same state. Box2D's own defaults for everything else: no contact
// filter, no listener.
class BareMirror {
public:
    BareMirror() : world_(b2Vec2(0, 0)) { world_.SetAllowSleeping(false); }

    void Sync(const b2World& source) {
        ++generation_;
        for (const b2Body* body = source.GetBodyList(); body; body = body->GetNext()) {
            Copy& copy = copies_[body];
            if (!copy.body || copy.firstFixture != body->GetFixtureList()) {
                if (copy.body) world_.DestroyBody(copy.body);
                copy.body = Clone(*body);
                copy.firstFixture = body->GetFixtureList();
            }
            copy.generation = generation_;
            b2Body& mirror = *copy.body;
            const b2Vec2 p = body->GetPosition(), q = mirror.GetPosition();
            if (p.x != q.x || p.y != q.y || body->GetAngle() != mirror.GetAngle())
                mirror.SetTransform(p, body->GetAngle());
            mirror.SetLinearVelocity(body->GetLinearVelocity());
            mirror.SetAngularVelocity(body->GetAngularVelocity());
            if (mirror.IsEnabled() != body->IsEnabled()) mirror.SetEnabled(body->IsEnabled());
        }
        for (auto it = copies_.begin(); it != copies_.end();) {
            if (it->second.generation != generation_) {
                world_.DestroyBody(it->second.body);
                it = copies_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Step(float dt) { world_.Step(dt, 8, 3); }
    const b2World& World() const { return world_; }

private:
    struct Copy {
        b2Body* body = nullptr;
        const b2Fixture* firstFixture = nullptr;
        unsigned generation = 0;
    };

    b2Body* Clone(const b2Body& body) {
        b2BodyDef def;
        def.type = body.GetType();
        def.position = body.GetPosition();
        def.angle = body.GetAngle();
        def.linearVelocity = body.GetLinearVelocity();
        def.angularVelocity = body.GetAngularVelocity();
        def.fixedRotation = body.IsFixedRotation();
        def.bullet = body.IsBullet();
        def.enabled = body.IsEnabled();
        def.allowSleep = false;
        b2Body* copy = world_.CreateBody(&def);
        for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            b2FixtureDef fixtureDef;
            fixtureDef.shape = fixture->GetShape();
            fixtureDef.density = fixture->GetDensity();
            fixtureDef.friction = fixture->GetFriction();
            fixtureDef.restitution = fixture->GetRestitution();
            fixtureDef.isSensor = fixture->IsSensor();
            fixtureDef.filter = fixture->GetFilterData();
            copy->CreateFixture(&fixtureDef);
        }
        return copy;
    }

    b2World world_;
    std::unordered_map<const b2Body*, Copy> copies_;
    unsigned generation_ = 0;
};

// The timed calls, kept out of line and apart (noipa: the compiler may not fold two of the same code into
// one symbol) so that a profiler can count each alone, e.g.
//   valgrind --tool=callgrind --toggle-collect='*WorldFixedStep*' bench_world --benchmark_filter=...
[[gnu::noipa]] void WorldFixedStep(IEntityManager& world) { world.ProcessUpdate(kStep); }
[[gnu::noipa]] void BareFixedStep(BareMirror& bare) { bare.Step(kStep); }
// The first step after a rebuild, counted apart.
[[gnu::noipa]] void RebuiltWorldStep(IEntityManager& world) { world.ProcessUpdate(kStep); }
[[gnu::noipa]] void RebuiltBareStep(BareMirror& bare) { bare.Step(kStep); }
// A level coming down as in the game: the stage goes, and the next frame drops its things from the
// runtime's lists. The runtime lives on (the game's lives as long as the program).
[[gnu::noinline]] void TearDown(WorldScene& scene) {
    scene.stage.reset();
    scene.runtime->RunFrame(kStep);
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The iteration's time is the world's fixed step (physics plus the five activities); the frame's other
// work (particles, trails) and the mirror run untimed.
void FixedStepVsBareBox2D(benchmark::State& state, const std::optional<Level>& level) {
    if (!level) {
        state.SkipWithError("no shipped level");
        return;
    }
    WorldScene scene;
    if (!scene.Build(*level)) {
        state.SkipWithError("the level does not build");
        return;
    }
    LevelView& view = scene.stage->View();
    IEntityManager& world = view.EntityManager();
    // Warm up (the first moves, the pools of effects and bullets), then step the world by hand.
    for (int i = 0; i < 120; ++i) scene.runtime->RunFrame(kStep);
    view.SetPaused(true);
    BareMirror bare;
    const b2World& source = scene.stage->Physics().Impl().World();
    // The mirror's first step pairs every shape it was just given: kept out of the figures.
    bare.Sync(source);
    bare.Step(kStep);

    Clock::duration worldTime{}, bareTime{}, resetWorldTime{}, resetBareTime{};
    int resets = 0;
    for (auto _ : state) {
        // A lost level is rebuilt, and the step after a rebuild pairs all its new shapes in both worlds:
        // that step is timed on its own ("after_reset" counters), every iteration times a step of play.
        while (view.GetState() != LevelView::State::Playing) {
            view.ResetLevel();
            ++resets;
            bare.Sync(source);
            const auto r0 = Clock::now();
            RebuiltWorldStep(world);
            const auto r1 = Clock::now();
            RebuiltBareStep(bare);
            resetWorldTime += r1 - r0;
            resetBareTime += Clock::now() - r1;
            scene.runtime->RunFrame(kStep);
        }
        bare.Sync(source);
        const auto t0 = Clock::now();
        WorldFixedStep(world);
        const auto t1 = Clock::now();
        BareFixedStep(bare);
        const auto t2 = Clock::now();
        scene.runtime->RunFrame(kStep);
        worldTime += t1 - t0;
        bareTime += t2 - t1;
        state.SetIterationTime(Seconds(t1 - t0));
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["world_ns"] = Seconds(worldTime) * 1e9 / iterations;
    state.counters["box2d_ns"] = Seconds(bareTime) * 1e9 / iterations;
    state.counters["ratio"] = Seconds(bareTime) > 0 ? Seconds(worldTime) / Seconds(bareTime) : 0;
    if (resets > 0) {
        state.counters["after_reset_world_ms"] = Seconds(resetWorldTime) * 1e3 / resets;
        state.counters["after_reset_box2d_ms"] = Seconds(resetBareTime) * 1e3 / resets;
    }
    state.counters["bodies"] = static_cast<double>(scene.stage->Physics().BodyCount());
    state.counters["entities"] = static_cast<double>(world.Entities().size());
    state.counters["updaters"] = static_cast<double>(world.FindComponents<Updater>().size());
    // Shapes in each world's broad phase (a disabled static body keeps its shapes in ours).
    state.counters["proxies"] = static_cast<double>(source.GetProxyCount());
    state.counters["box2d_proxies"] = static_cast<double>(bare.World().GetProxyCount());
    // Box2D's measure of its tree: the nodes' summed perimeters over the root's (lower is better).
    state.counters["tree_quality"] = source.GetTreeQuality();
    state.counters["box2d_tree_quality"] = bare.World().GetTreeQuality();
    state.SetLabel(level->name);
}

void BM_FixedStepVsBareBox2D(benchmark::State& state) { FixedStepVsBareBox2D(state, LargestLevel()); }
BENCHMARK(BM_FixedStepVsBareBox2D)->UseManualTime();

void BM_FixedStepLargestAccepted(benchmark::State& state) { FixedStepVsBareBox2D(state, GeneratedLevel(true)); }
BENCHMARK(BM_FixedStepLargestAccepted)->UseManualTime();

void BM_FixedStepFullLevel(benchmark::State& state) {
    FixedStepVsBareBox2D(state, GeneratedFullLevel(static_cast<Fill>(state.range(0))));
}
BENCHMARK(BM_FixedStepFullLevel)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->ArgName("fill")
    ->Arg(static_cast<int>(Fill::Dots))
    ->Arg(static_cast<int>(Fill::Mixed))
    ->Arg(static_cast<int>(Fill::Monsters));

void BM_TeardownFullLevel(benchmark::State& state) {
    const Level level = GeneratedFullLevel(static_cast<Fill>(state.range(0)));
    Clock::duration buildTime{};
    for (auto _ : state) {
        auto scene = std::make_unique<WorldScene>();
        const auto t0 = Clock::now();
        if (!scene->Build(level)) {
            state.SkipWithError("the level does not build");
            return;
        }
        const auto t1 = Clock::now();
        for (int i = 0; i < 60; ++i) scene->runtime->RunFrame(kStep);  // the first moves
        const auto t2 = Clock::now();
        TearDown(*scene);
        const auto t3 = Clock::now();
        scene.reset();
        buildTime += t1 - t0;
        state.SetIterationTime(Seconds(t3 - t2));
    }
    state.counters["build_ms"] = Seconds(buildTime) * 1e3 / static_cast<double>(state.iterations());
    state.SetLabel(level.name);
}
BENCHMARK(BM_TeardownFullLevel)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->ArgName("fill")
    ->Arg(static_cast<int>(Fill::Dots))
    ->Arg(static_cast<int>(Fill::Mixed))
    ->Arg(static_cast<int>(Fill::Monsters));

void BM_LargestAcceptedWalls(benchmark::State& state) {
    const Level level = GeneratedLevel(false);
    Clock::duration buildTime{};
    double fixtures = 0;
    for (auto _ : state) {
        auto scene = std::make_unique<WorldScene>();
        const auto t0 = Clock::now();
        if (!scene->Build(level)) {
            state.SkipWithError("the level does not build");
            return;
        }
        scene->runtime->RunFrame(kStep);  // the shapes reach the world
        const auto t1 = Clock::now();
        fixtures = 0;
        for (const b2Body* body = scene->stage->Physics().Impl().World().GetBodyList(); body; body = body->GetNext())
            for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) ++fixtures;
        const auto t2 = Clock::now();
        TearDown(*scene);
        const auto t3 = Clock::now();
        scene.reset();
        buildTime += t1 - t0;
        state.SetIterationTime(Seconds(t3 - t2));
    }
    state.counters["build_ms"] = Seconds(buildTime) * 1e3 / static_cast<double>(state.iterations());
    state.counters["fixtures"] = fixtures;
    state.SetLabel(level.name);
}
BENCHMARK(BM_LargestAcceptedWalls)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BuildLargestLevel(benchmark::State& state) {
    const std::optional<Level> level = LargestLevel();
    if (!level) {
        state.SkipWithError("no shipped level");
        return;
    }
    WorldScene scene;
    if (!scene.Build(*level)) {
        state.SkipWithError("the level does not build");
        return;
    }
    LevelView& view = scene.stage->View();
    view.ResetLevel();  // every pool now holds what the level needs
    for (auto _ : state) {
        const auto t0 = Clock::now();
        view.ResetLevel();
        const auto t1 = Clock::now();
        state.SetIterationTime(Seconds(t1 - t0));
        // As in play, the world steps between two builds (the step also settles the new bodies).
        scene.runtime->RunFrame(kStep);
    }
    state.counters["entities"] = static_cast<double>(view.EntityManager().Entities().size());
    state.SetLabel(level->name);
}
BENCHMARK(BM_BuildLargestLevel)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ReplaySolutions(benchmark::State& state) {
    Engine::Log::SetThreshold(Engine::LogLevel::Error);
    struct Run {
        std::string name;
        const std::string* text;
        std::vector<Replay::Swipe> swipes;
    };
    const std::vector<Level> levels = ShippedLevels();
    std::vector<Run> runs;
    for (const Level& level : levels) {
        try {
            const Replay::LevelSolutions solutions = Replay::ReadSolutions(level.text, level.name);
            if (solutions.finish) runs.push_back({level.name, &level.text, solutions.finish->swipes});
            if (solutions.allStars) runs.push_back({level.name, &level.text, solutions.allStars->swipes});
        } catch (const Replay::SolutionError&) {
        }
    }
    if (runs.empty()) {
        state.SkipWithError("no level carries a solution");
        return;
    }
    double simulated = 0;
    for (auto _ : state) {
        for (const Run& run : runs) {
            const Replay::ReplayResult result = Replay::ReplayLevel(run.name, *run.text, run.swipes);
            simulated += result.Seconds();
        }
    }
    state.counters["sim_per_wall"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["runs"] = static_cast<double>(runs.size());
}
BENCHMARK(BM_ReplaySolutions)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
