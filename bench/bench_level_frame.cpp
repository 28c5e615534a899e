// One frame of a level as the game draws it, headless, on the largest shipped level:
//   BM_LevelFrameVsDirectSdl  the frame's fixed step (physics plus the activities, and the frame's other
//                             work: particles, trails) and the drawing of the level offscreen at 540 x 960
//                             with the software renderer; in the same run, the very sprites and triangles
//                             of that frame drawn straight with SDL (the calls the engine made, recorded
//                             and replayed). "ratio" is frame / direct (aim: within 1.3); "draw_ns" and
//                             "step_ns" split the frame, "calls" counts the SDL draw calls of a frame.
//
// The recording stands between the engine and SDL: this program defines the SDL draw calls the engine
// uses, notes each call while a frame is being recorded, and passes it on to SDL's own.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/tasks/clock.h"
#include "framework/service_locator.h"
#include "game/world/entity/default_entity_manager.h"
#include "game/world/grid/tile_map.h"
#include "game/world/input/input_detector.h"
#include "game/world/level/level_file.h"
#include "game/world/level/level_stage.h"
#include "game/world/level/level_view.h"
#include "game/world/replay/replay_services.h"
#include "game/world/replay/shipped_levels.h"

namespace {

// ---- the recording of SDL draw calls ----

struct Copy {
    // The texture is borrowed, so a recorded copy must be replayed while the texture still exists;
    // the benchmark does this right after the draw, in the same iteration.
    SDL_Texture* texture;
    // To SDL a null source means the whole texture. The flag keeps that case apart from a real
    // rectangle, and DrawDirect passes null again.
    bool hasSource;
    SDL_Rect source;
    SDL_FRect target;
    double angle;
    // Without a centre SDL turns the image about the middle of the target, so a null centre has to
    // be replayed as null and not as the point (0, 0).
    bool hasCentre;
    SDL_FPoint centre;
    SDL_RendererFlip flip;
    // Tells which of SDL's two copy calls was made, so that the replay goes through the same one.
    bool extended;
    // Colour and alpha modulation are state of the texture, not arguments of the call. They are
    // noted with each copy because one texture can be drawn with several tints in a frame.
    Uint8 r, g, b, a;
};

// Owns copies of the caller's arrays, which need not live longer than the draw call. Empty indices
// stand for a call made without an index array.
struct Geometry {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

struct Fill {
    SDL_FRect rect;
    SDL_Color color;
};

// One recorded draw call, in the order they came.
struct Call {
    // The kind picks the list and the index is the place in that list. A copy, a fill and another
    // copy are noted as (kCopy, 0), (kFill, 0), (kCopy, 1).
    enum Kind { kCopy, kGeometry, kFill } kind;
    std::size_t index;
};

struct Recording {
    bool on = false;
    std::vector<Call> calls;
    std::vector<Copy> copies;
    std::vector<Geometry> geometries;
    std::vector<Fill> fills;

    // All four lists must be emptied together, since the calls hold indices into the other three.
    // The lists keep their capacity, so later frames of similar size rarely have to grow them.
    void Clear() {
        calls.clear();
        copies.clear();
        geometries.clear();
        fills.clear();
    }
};

// One recording is shared by the SDL wrappers and the benchmark. It is built on first use, so a
// draw call can reach it at any time.
Recording& TheRecording() {
    static Recording recording;
    return recording;
}

// RTLD_NEXT searches the libraries after this program, so it finds SDL's function where the plain
// name would lead back to the wrapper here and recurse. F must match the real signature, because
// the cast checks nothing.
template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using CopyF = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
using CopyExF = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double, const SDL_FPoint*,
                        SDL_RendererFlip);
using GeometryF = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
using FillRectF = int (*)(SDL_Renderer*, const SDL_FRect*);

void NoteCopy(SDL_Renderer*, SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect* target, double angle,
              const SDL_FPoint* centre, SDL_RendererFlip flip, bool extended) {
    Recording& rec = TheRecording();
    // A copy without a target rectangle is not noted, as the target is stored by value; the
    // wrapper still passes the call on to SDL.
    if (!rec.on || !target) return;
    Copy copy{texture, source != nullptr, source ? *source : SDL_Rect{}, *target, angle, centre != nullptr,
              centre ? *centre : SDL_FPoint{}, flip, extended, 255, 255, 255, 255};
    SDL_GetTextureColorMod(texture, &copy.r, &copy.g, &copy.b);
    SDL_GetTextureAlphaMod(texture, &copy.a);
    // The size is read before the push, which makes it the index of the copy added on the next
    // line.
    rec.calls.push_back({Call::kCopy, rec.copies.size()});
    rec.copies.push_back(copy);
}

}  // namespace

// The engine's draw calls land here first (the program's own definitions take precedence over SDL's).
extern "C" int SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                               const SDL_FRect* target) {
    static const CopyF sdl = Next<CopyF>("SDL_RenderCopyF");
    NoteCopy(renderer, texture, source, target, 0, nullptr, SDL_FLIP_NONE, false);
    return sdl(renderer, texture, source, target);
}

extern "C" int SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                                 const SDL_FRect* target, double angle, const SDL_FPoint* centre, SDL_RendererFlip flip) {
    static const CopyExF sdl = Next<CopyExF>("SDL_RenderCopyExF");
    // Marked as extended even at angle 0 without a flip, so the replay takes the same path through
    // SDL.
    NoteCopy(renderer, texture, source, target, angle, centre, flip, true);
    return sdl(renderer, texture, source, target, angle, centre, flip);
}

extern "C" int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                  int count, const int* indices, int indexCount) {
    static const GeometryF sdl = Next<GeometryF>("SDL_RenderGeometry");
    Recording& rec = TheRecording();
    if (rec.on && vertices && count > 0) {
        Geometry g{texture, std::vector<SDL_Vertex>(vertices, vertices + count), {}};
        if (indices) g.indices.assign(indices, indices + indexCount);
        rec.calls.push_back({Call::kGeometry, rec.geometries.size()});
        rec.geometries.push_back(std::move(g));
    }
    return sdl(renderer, texture, vertices, count, indices, indexCount);
}

extern "C" int SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect) {
    static const FillRectF sdl = Next<FillRectF>("SDL_RenderFillRectF");
    Recording& rec = TheRecording();
    if (rec.on && rect) {
        Fill fill{*rect, {}};
        // The fill colour is renderer state, so it has to be read now, before the engine sets
        // another one.
        SDL_GetRenderDrawColor(renderer, &fill.color.r, &fill.color.g, &fill.color.b, &fill.color.a);
        rec.calls.push_back({Call::kFill, rec.fills.size()});
        rec.fills.push_back(fill);
    }
    return sdl(renderer, rect);
}

namespace {

using namespace Ruskel;
using Clock = std::chrono::steady_clock;

constexpr float kStep = DefaultEntityManager::kFixedStep;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The recorded frame drawn straight with SDL's own calls: clear, then every call as the engine made it.
void DrawDirect(SDL_Renderer* renderer, const Recording& rec) {
    // These pointers lead straight to SDL and pass by the wrappers above, so the replay is neither
    // recorded nor slowed by their checks.
    static const CopyF copyF = Next<CopyF>("SDL_RenderCopyF");
    static const CopyExF copyExF = Next<CopyExF>("SDL_RenderCopyExF");
    static const GeometryF geometry = Next<GeometryF>("SDL_RenderGeometry");
    static const FillRectF fillRect = Next<FillRectF>("SDL_RenderFillRectF");
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const Call& call : rec.calls) {
        switch (call.kind) {
            case Call::kCopy: {
                const Copy& c = rec.copies[call.index];
                // Set before every copy, since a texture keeps its last modulation and an earlier
                // call in the list may have left another tint.
                SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(c.texture, c.a);
                const SDL_Rect* source = c.hasSource ? &c.source : nullptr;
                if (c.extended)
                    copyExF(renderer, c.texture, source, &c.target, c.angle, c.hasCentre ? &c.centre : nullptr, c.flip);
                else
                    copyF(renderer, c.texture, source, &c.target);
                break;
            }
            case Call::kGeometry: {
                const Geometry& g = rec.geometries[call.index];
                // The blend mode is not part of the recording; the replay uses alpha blending. For
                // geometry SDL applies this setting only when there is no texture, otherwise the
                // texture's own mode counts.
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                geometry(renderer, g.texture, g.vertices.data(), static_cast<int>(g.vertices.size()),
                         g.indices.empty() ? nullptr : g.indices.data(), static_cast<int>(g.indices.size()));
                break;
            }
            case Call::kFill: {
                const Fill& f = rec.fills[call.index];
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, f.color.r, f.color.g, f.color.b, f.color.a);
                fillRect(renderer, &f.rect);
                break;
            }
        }
    }
}

struct Level {
    std::string name;
    LevelFileData data;
};

std::optional<Level> LargestShippedLevel() {
    std::optional<Level> largest;
    // Size means the cells of the first layer, so 20 x 30 counts as 600; a level needs at least
    // one layer here.
    auto cells = [](const Level& l) { return l.data.layers.front().width * l.data.layers.front().height; };
    // By name, so the first of equally large levels.
    for (const Replay::ShippedLevel& shipped : Replay::ShippedLevels()) {
        // A level file that does not parse is passed over and the search goes on; the result is
        // empty only if none parses.
        try {
            Level level{shipped.file.filename().string(), LevelFile::Parse(shipped.text, shipped.file.string())};
            if (!largest || cells(level) > cells(*largest)) largest = std::move(level);
        } catch (const LevelFileError&) {
        }
    }
    return largest;
}

// Keeps the character dashing around: right, up, left, down, whenever the controller asks.
class Circling final : public IInputDetector {
public:
    std::optional<MoveDirection> GetDirection() override {
        static constexpr MoveDirection kOrder[] = {MoveDirection::Right, MoveDirection::Up, MoveDirection::Left,
                                                   MoveDirection::Down};
        // The counter may wrap around without breaking the order, because the range of unsigned is
        // a multiple of 4. A count of 5 gives 5 % 4 = 1, which is Up.
        return kOrder[next_++ % 4];
    }

private:
    unsigned next_ = 0;
};

// The benchmark library may call this function several times with growing iteration counts, so
// each call builds its own runtime, display, services and stage and takes them down at the end.
void BM_LevelFrameVsDirectSdl(benchmark::State& state) {
    // The last argument 0 keeps a driver already chosen in the environment. This has to come
    // before the display is created.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine::Log::SetThreshold(Engine::LogLevel::Error);
    const std::optional<Level> level = LargestShippedLevel();
    if (!level) {
        state.SkipWithError("no shipped level");
        return;
    }
    Engine::VirtualClock clock;
    // The runtime keeps a pointer to the clock, which is declared first and so outlives it.
    auto runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{true, &clock, 1.0f, 0});
    Engine::Physics2D::ResetSettings();
    std::unique_ptr<Engine::Display> display;
    try {
        // Not attached to the runtime, so that the loop calls Draw itself and can time it apart
        // from RunFrame.
        display = std::make_unique<Engine::Display>(
            Engine::DisplayOptions{.width = 540, .height = 960, .headless = true, .attachToRuntime = false});
    } catch (const Engine::DisplayError& e) {
        state.SkipWithError(e.what());
        return;
    }
    Ovra::ServiceLocator::Provide<Ovra::IAudioManager>(std::make_shared<Replay::RecordingAudioManager>());
    Ovra::ServiceLocator::Provide<IBoosterManager>(std::make_shared<Replay::FixedBoosterManager>(3.0, 0.0));
    Ovra::ServiceLocator::Provide<ISkinManager>(std::make_shared<Replay::FixedSkinManager>(Skin::Rabbit));

    // The fixed seed and the fixed order of moves keep the played level comparable from run to
    // run.
    auto stage = std::make_unique<LevelStage>(LevelStage::Options{.tuning = std::nullopt,
                                                                  .inputDetector = std::make_shared<Circling>(),
                                                                  .cameraRig = nullptr,
                                                                  .random = Replay::SeededRandomFloat(1)});
    LevelView& view = stage->View();
    if (!view.LoadLevelTemplate(LevelFile::BuildTemplate(level->data, level->name), level->name)) {
        state.SkipWithError("the level does not build");
        return;
    }
    // The whole level in view, as the level development program shows it.
    const TileMap& map = *view.LevelTemplate()->GetComponent<TileMap>();
    Engine::Object* cameraObject = Engine::Object::Create("Main Camera");
    Engine::Camera& camera = cameraObject->AddComponent<Engine::Camera>();
    const float width = static_cast<float>(map.Width()), height = static_cast<float>(map.Height());
    // Aims at the middle between the first and last cell: a map 11 wide has cells 0 to 10, so x is
    // (11 - 1) / 2 = 5.
    cameraObject->GetTransform().SetPosition({(width - 1) / 2, (height - 1) / 2, -10});
    // The orthographic size is half the visible height, and the half width is that times the
    // aspect. At 540 x 960 the aspect is 0.5625, so an 18 x 20 map needs max(10, 16) + 0.5 = 16.5.
    camera.SetOrthographicSize(std::max(height / 2, width / (2 * camera.Aspect())) + 0.5f);

    // Warm up: the first moves, the pools of effects and bullets, the textures.
    for (int i = 0; i < 120; ++i) {
        runtime->RunFrame(kStep);
        display->Draw();
    }

    Recording& rec = TheRecording();
    Clock::duration stepTime{}, drawTime{}, directTime{};
    double calls = 0;
    for (auto _ : state) {
        // A level that has ended is restarted before t0, which keeps the reset out of the measured
        // times.
        if (view.GetState() != LevelView::State::Playing) view.ResetLevel();
        rec.Clear();
        const auto t0 = Clock::now();
        runtime->RunFrame(kStep);
        const auto t1 = Clock::now();
        // Only the engine's drawing is recorded. Noting the calls happens between t1 and t2 and so
        // counts towards draw_ns.
        rec.on = true;
        display->Draw();
        rec.on = false;
        const auto t2 = Clock::now();
        // Uses the same renderer and textures as the engine's draw, so both times are for the same
        // target.
        DrawDirect(display->Renderer(), rec);
        const auto t3 = Clock::now();
        stepTime += t1 - t0;
        drawTime += t2 - t1;
        directTime += t3 - t2;
        calls += static_cast<double>(rec.calls.size());
        // The reported time is step plus draw, t0 to t2; the direct replay shows up only in the
        // counters.
        state.SetIterationTime(Seconds(t2 - t0));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["step_ns"] = Seconds(stepTime) * 1e9 / n;
    state.counters["draw_ns"] = Seconds(drawTime) * 1e9 / n;
    state.counters["direct_ns"] = Seconds(directTime) * 1e9 / n;
    // With 300 us of steps, 900 us of drawing and 1000 us of direct drawing the ratio is 1.2.
    // Without any direct time it is 0 instead of a division by zero.
    state.counters["ratio"] = Seconds(directTime) > 0 ? Seconds(stepTime + drawTime) / Seconds(directTime) : 0;
    state.counters["calls"] = calls / n;
    state.SetLabel(level->name);

    // Taken down in reverse order of construction: the stage before the display and runtime it was
    // built on.
    stage.reset();
    display.reset();
    runtime.reset();
    Ovra::ServiceLocator::Reset();
}
// UseManualTime makes the library go by the values given to SetIterationTime, so every iteration
// has to set one.
BENCHMARK(BM_LevelFrameVsDirectSdl)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
