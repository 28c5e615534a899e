// One frame of a screen through the user-interface toolkit against the same pictures drawn directly with
// bare SDL calls, at 540 x 960:
// - software-rendered offscreen (as the tests and tools draw), and a steady frame's text rasterisations
//   and layout passes (reported as counters, both should be 0);
// - through the renderer the game's window uses (opened on $DISPLAY; without one the program starts its
//   own Xvfb), drawn and presented every frame, and the steady frame as the game runs it (unchanged, so
//   neither drawn nor presented);
// - the real game in that window, at its shop (the start-up of the running game, the menu's shop button
//   pressed) and then in level 1 (its how-to-play dialog closed): frames as the game runs them and drawn
//   every frame, against the same frame's draw list played with bare SDL calls (every picture blended,
//   nothing skipped), and a bare clear and present (the floor of showing a frame through this driver).
//   As the game runs them, frames are drawn and shown only where they changed (display.h).
// CPU times are the whole process's: the driver's threads draw too.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "tests/support/private_x_server.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/display.h"
#include "engine/render/render_context.h"
#include "engine/tasks/clock.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_cache.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_text.h"
#include "framework/native/plugin_manager.h"
#include "framework/sdk/firebase_manager.h"
#include "framework/service_locator.h"
#include "game/ui/dialogs/dialog_background.h"
#include "game/ui/shop/shop_dialog.h"
#include "game/ui/startup/game_scenes.h"
#include "game/ui/startup/splash_scene.h"
#include "game/ui/style/ui_style.h"
#include "game/ui/ui_templates.h"
#include "game/ui/widgets/energy_bar.h"
#include "game/ui/widgets/gold_bar.h"
#include "tests/support/game/screen_fakes.h"

namespace {

using namespace Engine;

// The screen: a full-screen canvas with a background, a dialog of 20 nodes, the coin and energy bars and
// 40 text labels; drawn offscreen by the software renderer or in a window by the window's renderer.
struct Screen {
    VirtualClock clock;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Display> display;
    std::unique_ptr<Ruskel::Testing::ScreenServices> services;
    Canvas* canvas = nullptr;

    explicit Screen(bool window) {
        RuntimeOptions ro;
        ro.clock = &clock;
        runtime = std::make_unique<Runtime>(ro);
        DisplayOptions d;
        d.headless = !window;
        d.attachToRuntime = true;
        display = std::make_unique<Display>(d);
        TweenRunner::Default();
        services = std::make_unique<Ruskel::Testing::ScreenServices>();
        services->store->balances["coin"] = 1234;
        Ruskel::RegisterUiTemplates();
        Object& root = Ui::CreateCanvas("Canvas");
        canvas = root.GetComponent<Canvas>();
        Ui::AddImage(Ui::AddNode(root, "Background"), Color{0.2f, 0.16f, 0.3f, 1});
        for (int i = 0; i < 40; ++i) {
            Object& label = Ui::AddNode(root, "Label" + std::to_string(i), {i % 2 ? 0.75f : 0.25f, 0.05f + 0.022f * i},
                                        {480, 60});
            Ui::AddText(label, "Label number " + std::to_string(i), 36, Ruskel::UiStyle::kLight);
        }
        Ui::Instantiate("Prefabs/UI/GoldBar", &root);
        Object* energy = Ui::Instantiate("Prefabs/UI/EnergyBar", &root);
        Ui::RectOf(*energy).SetAnchoredPosition({500, 0});
        // The dialog: backdrop, frame (panel, header, title, close), and 15 more nodes.
        Object& dialog = Ui::AddNode(root, "Dialog");
        Ui::AddImage(Ui::AddNode(dialog, "Backdrop"), Ruskel::UiStyle::kBackdrop);
        Object& frame = Ui::AddNode(dialog, "Frame", {0.5f, 0.5f}, {900, 1100});
        Ruskel::DialogBackground::Build(frame, "Settings");
        for (int i = 0; i < 5; ++i) {
            Object& row = Ui::AddNode(frame, "Row" + std::to_string(i), {0.5f, 0.2f + 0.15f * i}, {700, 130});
            Ruskel::UiStyle::AddLabelButton(row, Ruskel::UiStyle::ButtonColour::Blue, "Option " + std::to_string(i), 48);
            Ui::AddImage(Ui::AddNode(row, "Icon", {0.1f, 0.5f}, {80, 80}), Ruskel::UiStyle::IconSprite("icon_star"));
        }
        runtime->PumpFrames(3);
    }
    ~Screen() {
        services.reset();
        display.reset();
        runtime.reset();
    }
};

// The real game in a window, at its shop: the running game's start-up (without its pause) on a fresh data
// folder, then the menu's shop button pressed through the window's events.
struct GameInWindow {
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Display> display;
    Ruskel::ShopDialog* shop = nullptr;
    bool inLevel = false;

    GameInWindow() {
        static const Bench::BenchDir data("ui-shop");
        setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
        Ovra::ServiceLocator::Reset();
        Ovra::Internal::PluginManager::ResetForTests();
        Ovra::Internal::FirebaseManager::ResetForTests();
        runtime = std::make_unique<Runtime>(RuntimeOptions{.headless = false});
        display = std::make_unique<Display>();
        Input::InstallFrameHook(*runtime);
        EventSystem::Install(*runtime);
        bool shown = false;
        Ruskel::SplashScene::Options options;
        options.pauseMs = 0;
        options.onMenuShown = [&shown] { shown = true; };
        Ruskel::SplashScene::Configure(options);
        Ruskel::GameScenes::Register();
        runtime->Scenes().LoadSceneAsync(std::string(Ruskel::SplashScene::SceneName));
        if (!RunUntil([&] { return shown; }, 20)) return;
        if (!Tap("Canvas/Shop")) return;
        RunUntil([&] { return (shop = SceneManager::FindObjectOfType<Ruskel::ShopDialog>()) != nullptr; }, 5);
        RunFor(1.0);  // the shop's opening animation
    }
    // From the shop to level 1 with its how-to-play dialog closed, as a new player gets there.
    bool OpenLevel() {
        if (inLevel) return true;
        shop->Hide();
        RunFor(1.0);
        shop = nullptr;
        if (!Tap("Canvas/LevelMap/Page/Content/Button0")) return false;
        RunFor(1.0);
        if (!Tap("Canvas/PlayDialog/Layer/Play")) return false;
        RunFor(2.5);
        Press(500, 207);  // the how-to-play dialog's close button
        RunFor(1.5);
        inLevel = true;
        return true;
    }
    // Presses the centre of the node at `path` (object names from a root down).
    bool Tap(const std::string& path) {
        Object* node = nullptr;
        std::size_t start = 0;
        for (std::size_t end = 0; end != std::string::npos; start = end + 1) {
            end = path.find('/', start);
            const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (node == nullptr) {
                for (Object* root : runtime->RootObjects())
                    if (root->Name() == name && node == nullptr) node = root;
            } else {
                node = node->FindChild(name);
            }
            if (node == nullptr) return false;
        }
        auto* rect = node->GetComponent<RectTransform>();
        if (rect == nullptr) return false;
        Rect r = rect->ScreenRect();
        Press(r.x + r.width / 2, r.y + r.height / 2);
        return true;
    }
    ~GameInWindow() {
        shop = nullptr;
        Ovra::ServiceLocator::Reset();
        Input::RemoveFrameHook();
        display.reset();
        runtime.reset();
        Ovra::Internal::PluginManager::ResetForTests();
        Ovra::Internal::FirebaseManager::ResetForTests();
    }
    // A press and release of the left mouse button at a window point, as the window system sends it.
    void Press(float x, float y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = SDL_GetWindowID(display->Window());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<int>(x);
            e.button.y = static_cast<int>(y);
            SDL_PushEvent(&e);
            runtime->RunFrame(1.0f / 60);
        }
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < seconds * 60 && !done(); ++i) {
            runtime->RunFrame(1.0f / 60);
            SDL_Delay(16);
        }
        return done();
    }
    void RunFor(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
};

// One screen at a time: a display is open alone.
std::unique_ptr<Screen> screen;
std::unique_ptr<GameInWindow> game;

Screen& TheScreen(bool window) {
    static bool inWindow = false;
    if (!screen || inWindow != window) {
        game.reset();
        screen.reset();
        screen = std::make_unique<Screen>(window);
        inWindow = window;
    }
    return *screen;
}

GameInWindow* TheGame(benchmark::State& state) {
    if (!game) {
        screen.reset();
        game = std::make_unique<GameInWindow>();
    }
    if (game->shop == nullptr && !game->inLevel) {
        state.SkipWithError("the game did not reach its shop");
        return nullptr;
    }
    return game.get();
}

GameInWindow* TheLevel(benchmark::State& state) {
    GameInWindow* g = TheGame(state);
    if (g != nullptr && !g->OpenLevel()) {
        state.SkipWithError("the game did not reach level 1");
        return nullptr;
    }
    return g;
}

// Arg 0: software offscreen; arg 1: the window's renderer.
const char* RendererLabel(const benchmark::State& state) { return state.range(0) != 0 ? "window" : "software"; }

// Frames with the display drawing (and in the window presenting) every one, as when something on the
// screen moves every frame.
void DrawEveryFrame(benchmark::State& state, Runtime& runtime, Display& display) {
    display.DetachFromRuntime();
    for (auto _ : state) {
        runtime.RunFrame(1.0f / 60);
        display.Draw();
        display.Present();
    }
    display.AttachToRuntime(runtime);
}

// A frame as the game runs it: update, tweens, layout, recording, and drawing only when it changed.
void BM_UiFrame(benchmark::State& state) {
    Screen& s = TheScreen(state.range(0) != 0);
    auto rasters = TextCache::Rasterisations();
    auto layouts = Canvas::Counters().layoutPasses;
    auto drawn = s.display->Frames().drawn;
    for (auto _ : state) {
        s.runtime->RunFrame(1.0f / 60);
    }
    state.SetLabel(RendererLabel(state));
    state.counters["text_rasterisations_per_frame"] =
        benchmark::Counter(static_cast<double>(TextCache::Rasterisations() - rasters), benchmark::Counter::kAvgIterations);
    state.counters["layout_passes_per_frame"] =
        benchmark::Counter(static_cast<double>(Canvas::Counters().layoutPasses - layouts), benchmark::Counter::kAvgIterations);
    state.counters["drawn_per_frame"] = benchmark::Counter(static_cast<double>(s.display->Frames().drawn - drawn),
                                                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UiFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The same frame drawn every time.
void BM_UiFrameDrawn(benchmark::State& state) {
    Screen& s = TheScreen(state.range(0) != 0);
    DrawEveryFrame(state, *s.runtime, *s.display);
    state.SetLabel(RendererLabel(state));
}
BENCHMARK(BM_UiFrameDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A drawn frame in which something changed: one label's text (two texts taking turns, both cached after
// the first frames) and the scale of the dialog's frame, as a pop-in animation sets it.
void BM_UiFrameChanged(benchmark::State& state) {
    Screen& s = TheScreen(false);
    Object& root = s.canvas->GetObject();
    auto* label = root.FindChild("Label7")->GetComponent<UiText>();
    Transform& frame = root.FindChild("Dialog")->FindChild("Frame")->GetTransform();
    auto layouts = Canvas::Counters().layoutPasses;
    s.display->DetachFromRuntime();
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        label->SetText(odd ? "Label number 7" : "Label number seven");
        frame.SetLocalScale(odd ? Vec3{1, 1, 1} : Vec3{0.98f, 0.98f, 1});
        s.runtime->RunFrame(1.0f / 60);
        s.display->Draw();
        s.display->Present();
    }
    s.display->AttachToRuntime(*s.runtime);
    state.counters["layout_passes_per_frame"] =
        benchmark::Counter(static_cast<double>(Canvas::Counters().layoutPasses - layouts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UiFrameChanged)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// One quad of the direct draw: a picture's part at an output rectangle, tinted.
struct Quad {
    std::shared_ptr<Image> image;
    Rect source;
    Rect target;
    Color tint;
};

// The same pictures at the same places, collected from the laid-out screen.
std::vector<Quad> CollectQuads(Object& node, float groupAlpha) {
    std::vector<Quad> quads;
    if (!node.ActiveSelf()) return quads;
    auto* rt = node.GetComponent<RectTransform>();
    if (rt != nullptr) {
        Rect r = rt->ScreenRect();
        if (auto* image = node.GetComponent<UiImage>()) {
            const Sprite& sprite = image->GetSprite();
            Color tint = image->DrawnColor(groupAlpha);
            if (!sprite.IsValid()) {
                quads.push_back({nullptr, {}, r, tint});
            } else if (image->Type() == ImageType::Sliced) {
                for (int i = 0; i < 9; ++i) {
                    Rect p = sprite.PixelRect();
                    quads.push_back({sprite.GetImage(), {p.x + (i % 3) * p.width / 3, p.y + (i / 3) * p.height / 3,
                                                         p.width / 3, p.height / 3},
                                     {r.x + (i % 3) * r.width / 3, r.y + (i / 3) * r.height / 3, r.width / 3, r.height / 3},
                                     tint});
                }
            } else {
                quads.push_back({sprite.GetImage(), sprite.PixelRect(), r, tint});
            }
        } else if (auto* text = node.GetComponent<UiText>(); text && text->DrawnImage()) {
            const auto& picture = text->DrawnImage();
            Rect d = text->DrawnRect();
            float k = rt->ToScreen().ScaleX();
            quads.push_back({picture, {0, 0, static_cast<float>(picture->Width()), static_cast<float>(picture->Height())},
                             {r.x + d.x * k, r.y + d.y * k, d.width * k, d.height * k}, text->DrawnColor(groupAlpha)});
        }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        auto more = CollectQuads(*node.GetChild(i), groupAlpha);
        quads.insert(quads.end(), more.begin(), more.end());
    }
    return quads;
}

// The bare baseline: the screen's pictures drawn with plain SDL calls, every one blended.
void BM_DirectDraw(benchmark::State& state) {
    Screen& s = TheScreen(state.range(0) != 0);
    s.runtime->RunFrame(1.0f / 60);
    std::vector<Quad> quads = CollectQuads(s.canvas->GetObject(), 1);
    SDL_Renderer* sdl = s.display->Renderer();
    const bool window = !s.display->Headless();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const Quad& q : quads) {
            Color32 c = ToColor32(q.tint);
            if (!q.image) {
                SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
                SDL_FRect r{q.target.x, q.target.y, q.target.width, q.target.height};
                SDL_RenderFillRectF(sdl, &r);
                continue;
            }
            SDL_Texture* texture = q.image->TextureFor(sdl, s.display->Serial());
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_Rect src{static_cast<int>(q.source.x), static_cast<int>(q.source.y), static_cast<int>(q.source.width),
                         static_cast<int>(q.source.height)};
            SDL_FRect dst{q.target.x, q.target.y, q.target.width, q.target.height};
            SDL_RenderCopyF(sdl, texture, &src, &dst);
        }
        if (window) SDL_RenderPresent(sdl);
        benchmark::DoNotOptimize(quads.data());
    }
    state.SetLabel(RendererLabel(state));
    state.counters["quads"] = static_cast<double>(quads.size());
}
BENCHMARK(BM_DirectDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Arg 0: the shop; arg 1: level 1 left alone (its character's glow moves every frame).
GameInWindow* GameScreen(benchmark::State& state) {
    GameInWindow* g = state.range(0) == 0 ? TheGame(state) : TheLevel(state);
    if (g != nullptr) state.SetLabel(state.range(0) == 0 ? "shop" : "level");
    return g;
}

// The game's screen as the game runs it in the window: unchanged frames are neither drawn nor presented,
// and a frame that changed in places is drawn and shown only there ("in_parts_per_frame").
void BM_GameFrame(benchmark::State& state) {
    GameInWindow* g = GameScreen(state);
    if (g == nullptr) return;
    const Display::FrameCounts before = g->display->Frames();
    for (auto _ : state) g->runtime->RunFrame(1.0f / 60);
    state.counters["drawn_per_frame"] = benchmark::Counter(
        static_cast<double>(g->display->Frames().drawn - before.drawn), benchmark::Counter::kAvgIterations);
    state.counters["in_parts_per_frame"] = benchmark::Counter(
        static_cast<double>(g->display->Frames().partial - before.partial), benchmark::Counter::kAvgIterations);
}

// The same screen drawn and presented every frame.
void BM_GameFrameDrawn(benchmark::State& state) {
    GameInWindow* g = GameScreen(state);
    if (g == nullptr) return;
    DrawEveryFrame(state, *g->runtime, *g->display);
    state.counters["commands"] = static_cast<double>(g->display->ShownFrame().Commands().size());
}

// The bare baseline: the same frame's drawing (its draw list) played with plain SDL calls, every picture
// and fill blended and nothing left out, then presented.
void BM_GameBareDraw(benchmark::State& state) {
    GameInWindow* g = GameScreen(state);
    if (g == nullptr) return;
    g->runtime->RunFrame(1.0f / 60);
    g->display->Draw();
    g->display->Present();
    const DrawList& list = g->display->ShownFrame();
    SDL_Renderer* sdl = g->display->Renderer();
    for (auto _ : state) {
        SDL_Color bg = list.Background();
        SDL_SetRenderDrawColor(sdl, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(sdl);
        for (const DrawCommand& c : list.Commands()) {
            switch (c.kind) {
                case DrawCommand::Kind::Fill:
                    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(sdl, c.color.r, c.color.g, c.color.b, c.color.a);
                    SDL_RenderFillRectF(sdl, &c.target);
                    break;
                case DrawCommand::Kind::Copy:
                case DrawCommand::Kind::CopyEx:
                    SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                    SDL_SetTextureAlphaMod(c.texture, c.color.a);
                    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                    SDL_RenderCopyExF(sdl, c.texture, &c.source, &c.target, c.angle, &c.centre,
                                      static_cast<SDL_RendererFlip>(c.flip));
                    break;
                case DrawCommand::Kind::Geometry:
                    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
                    SDL_RenderGeometry(sdl, c.texture, list.Vertices().data() + c.firstVertex,
                                       static_cast<int>(c.vertexCount), list.Indices().data() + c.firstIndex,
                                       static_cast<int>(c.indexCount));
                    break;
                case DrawCommand::Kind::Clip:
                    SDL_RenderSetClipRect(sdl, c.clipped ? &c.source : nullptr);
                    break;
            }
        }
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_RenderPresent(sdl);
    }
    state.counters["commands"] = static_cast<double>(list.Commands().size());
}

// The floor: a bare clear and present of the window, nothing drawn.
void BM_WindowPresentOnly(benchmark::State& state) {
    GameInWindow* g = TheGame(state);
    if (g == nullptr) return;
    SDL_Renderer* sdl = g->display->Renderer();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 38, 31, 69, 255);
        SDL_RenderClear(sdl);
        SDL_RenderPresent(sdl);
    }
}

// In this order: the shop's three, the floor, then the level's three (the shop is left for the level).
BENCHMARK(BM_GameFrame)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_GameFrameDrawn)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_GameBareDraw)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_WindowPresentOnly)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_GameFrame)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_GameFrameDrawn)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_GameBareDraw)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// An Xvfb display of our own when there is none, for the window's benchmarks.
class OwnDisplay {
public:
    OwnDisplay() {
        const char* display = std::getenv("DISPLAY");
        if (display != nullptr && *display != '\0') return;
        if (const std::optional<std::string> name = server_.Start())
            setenv("DISPLAY", name->c_str(), 1);
        else
            std::fprintf(stderr, "bench_ui: could not start Xvfb: the window's benchmarks will fail\n");
    }

private:
    Engine::Testing::PrivateXServer server_;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    OwnDisplay display;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    game.reset();
    screen.reset();
    return 0;
}
