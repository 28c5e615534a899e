// One frame of a screen through the user-interface toolkit against the same pictures drawn directly with
// the render layer, software-rendered offscreen at 540 x 960; and a steady frame's text rasterisations
// and layout passes (reported as counters, both should be 0).
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/display.h"
#include "engine/render/render_context.h"
#include "engine/tasks/clock.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_cache.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/framework/dialog_background.h"
#include "game/ui/style/ui_style.h"
#include "game/ui/ui_templates.h"
#include "game/ui/widgets/energy_bar.h"
#include "game/ui/widgets/gold_bar.h"
#include "tests/support/game/screen_fakes.h"

namespace {

using namespace Engine;

// The screen: a full-screen canvas with a background, a dialog of 20 nodes, the coin and energy bars and
// 40 text labels.
struct Screen {
    VirtualClock clock;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Display> display;
    std::unique_ptr<Ruskel::Testing::ScreenServices> services;
    Canvas* canvas = nullptr;

    Screen() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        RuntimeOptions ro;
        ro.clock = &clock;
        runtime = std::make_unique<Runtime>(ro);
        DisplayOptions d;
        d.headless = true;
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

Screen& TheScreen() {
    static Screen screen;
    return screen;
}

void BM_UiFrame(benchmark::State& state) {
    Screen& s = TheScreen();
    auto rasters = TextCache::Rasterisations();
    auto layouts = Canvas::Counters().layoutPasses;
    for (auto _ : state) {
        s.runtime->RunFrame(1.0f / 60);  // update, tweens, layout and draw
    }
    state.counters["text_rasterisations_per_frame"] =
        benchmark::Counter(static_cast<double>(TextCache::Rasterisations() - rasters), benchmark::Counter::kAvgIterations);
    state.counters["layout_passes_per_frame"] =
        benchmark::Counter(static_cast<double>(Canvas::Counters().layoutPasses - layouts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMillisecond);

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

void BM_DirectDraw(benchmark::State& state) {
    Screen& s = TheScreen();
    s.runtime->RunFrame(1.0f / 60);
    std::vector<Quad> quads = CollectQuads(s.canvas->GetObject(), 1);
    SDL_Renderer* sdl = s.display->Renderer();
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
            SDL_Rect src{static_cast<int>(q.source.x), static_cast<int>(q.source.y), static_cast<int>(q.source.width),
                         static_cast<int>(q.source.height)};
            SDL_FRect dst{q.target.x, q.target.y, q.target.width, q.target.height};
            SDL_RenderCopyF(sdl, texture, &src, &dst);
        }
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["quads"] = static_cast<double>(quads.size());
}
BENCHMARK(BM_DirectDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
