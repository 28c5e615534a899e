/*
 * Draws the simulated ads over the game and turns presses into closes and taps on them. The
 * constructor hooks Draw into the screen overlays and HandleEvent into the input filters. Each
 * call locks the weakly held ad model afresh and does nothing once it is gone. Drawing and hit
 * testing share Area, LayoutAdOverlay and MapAdView, so a press lands on what is seen; changing
 * the geometry in just one of the two paths would break that.
 */
#include "engine/host/ad_overlay.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/font.h"
#include "engine/render/render_context.h"
#include "engine/render/screen_overlay.h"

namespace Engine {
namespace {

constexpr Color kText = Color::White();
constexpr Color kButton{0.92f, 0.92f, 0.92f, 1};
constexpr Color kButtonText{0.1f, 0.1f, 0.12f, 1};
constexpr Color kBannerText{0.16f, 0.12f, 0.0f, 1};
constexpr std::size_t kTextCacheLimit = 64;

std::string ShowTitle(const SimulatedAdShow& show) {
    return std::string(SimulatedAdNetworkTitle(show.network)) + " - " + std::string(SimulatedAdFormatTitle(show.format));
}

}  // namespace

AdOverlayLayout LayoutAdOverlay(Rect area) {
    // At least one pixel each way keeps the scale above zero for an empty area.
    const float w = std::max(1.0f, area.width);
    const float h = std::max(1.0f, area.height);
    AdOverlayLayout layout;
    layout.scale = std::min(w / 540.0f, h / 960.0f);
    const float s = layout.scale;
    layout.panel = {area.x, area.y, w, h};
    // The button has a floor of 32 pixels so that it can still be hit on a small output. A 1080 x
    // 1920 area gives scale 2, a 128 pixel button and a 32 pixel margin, so the button starts at x
    // 920; a 135 x 240 area would give 16 and gets 32.
    const float button = std::max(32.0f, 64.0f * s);
    const float margin = 16.0f * s;
    layout.closeButton = {area.x + w - margin - button, area.y + margin, button, button};
    const float centre = area.x + w / 2;
    layout.title = {centre, area.y + h * 0.38f};
    layout.subtitle = {centre, area.y + h * 0.46f};
    layout.countdown = {centre, area.y + h * 0.54f};
    layout.hint = {centre, area.y + h * 0.9f};
    return layout;
}

AdViewMapping MapAdView(PixelSize view, Rect area) {
    // An empty view or area gets scale 1, so ToView never divides by zero.
    if (view.width <= 0 || view.height <= 0 || area.width <= 0 || area.height <= 0) return {{area.x, area.y}, 1};
    const Vec2 size{static_cast<float>(view.width), static_cast<float>(view.height)};
    // The smaller ratio makes the whole view fit. A 1080 x 1920 view in a 540 x 1200 area at the
    // origin gets scale 0.5 and offset (0, 120), so view point (100, 200) lands on (50, 220).
    const float scale = std::min(area.width / size.x, area.height / size.y);
    return {{area.x + (area.width - size.x * scale) / 2, area.y + (area.height - size.y * scale) / 2}, scale};
}

std::string AdOverlayCountdown(const SimulatedAdShow& show) {
    const std::int64_t leftMs = std::max<std::int64_t>(0, show.durationMs - show.elapsedMs);
    // Rounded up, so the line does not reach 0 while time is left: 2001 ms shows 3, 2000 ms shows
    // 2 and 1 ms shows 1.
    const std::int64_t leftSeconds = (leftMs + 999) / 1000;
    if (PaysReward(show.format))
        return show.Finished() ? "Reward earned - close the ad" : "Reward in " + std::to_string(leftSeconds) + " s";
    return show.Finished() ? "Ad finished - close the ad" : "Ad ends in " + std::to_string(leftSeconds) + " s";
}

AdOverlay::AdOverlay(std::weak_ptr<SimulatedAds> ads, std::function<PixelSize()> viewSize,
                     std::function<std::optional<Rect>()> viewArea)
    : ads_(std::move(ads)), viewSize_(std::move(viewSize)), viewArea_(std::move(viewArea)) {
    // Both callbacks capture `this`, so the object must stay at its address (copying is deleted)
    // and the destructor has to unregister them.
    overlayId_ = ScreenOverlay::Add([this](const RenderContext& context) { Draw(context); });
    filterId_ = Input::AddEventFilter([this](const SDL_Event& event) { return HandleEvent(event); });
}

AdOverlay::~AdOverlay() {
    ScreenOverlay::Remove(overlayId_);
    Input::RemoveEventFilter(filterId_);
}

void AdOverlay::DrawText(const RenderContext& context, const std::string& text, Vec2 centre, int pixelSize, bool bold,
                         Color colour) {
    if (fontFailed_ || text.empty()) return;
    // The extra byte keeps bold and regular renderings of one text apart. Colour is not part of
    // the key, as it is passed when the sprite is drawn.
    const auto key = std::pair{text + (bold ? "\x01" : ""), pixelSize};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        // The whole cache is dropped at the limit; texts still in use are rendered again when next
        // drawn.
        if (texts_.size() >= kTextCacheLimit) texts_.clear();  // countdown lines change every second
        try {
            it = texts_.emplace(key, Sprite::FromImage(Font::Default(pixelSize, bold)->Render(text))).first;
        } catch (const FontError& e) {
            // One font failure turns off all texts for the life of this overlay, so the error is
            // logged once and not on every frame. The panel, banners and button are still drawn.
            fontFailed_ = true;
            Log::Error(std::string("Simulated ads: no font for the test ad's texts: ") + e.what());
            return;
        }
    }
    const Sprite& sprite = it->second;
    if (!sprite) return;
    const Rect pixels = sprite.PixelRect();
    // Drawn at its own size on whole output pixels: a text placed half a pixel off loses or doubles columns
    // of its glyphs when sampled (a banner centred on a fractional point in a resized window).
    const Vec2 corner{std::round(centre.x - pixels.width / 2), std::round(centre.y - pixels.height / 2)};
    // The sprite is placed by its centre, so half its size is added back to the rounded corner:
    // centre x 100.25 with width 21 gives corner 90 and is drawn around 100.5.
    context.DrawSprite(sprite, corner + Vec2{pixels.width / 2, pixels.height / 2}, {pixels.width, pixels.height}, 0,
                       false, false, colour);
}

Rect AdOverlay::Area(PixelSize output) const {
    if (viewArea_) {
        // A callback that answers nullopt falls through to the whole output.
        if (const std::optional<Rect> area = viewArea_()) return *area;
    }
    return {0, 0, static_cast<float>(output.width), static_cast<float>(output.height)};
}

void AdOverlay::Draw(const RenderContext& context) {
    const std::shared_ptr<SimulatedAds> ads = ads_.lock();
    if (!ads) return;
    const PixelSize output = context.OutputSize();
    const Rect area = Area(output);
    // Without a view size function the banner geometry is read as output pixels.
    const AdViewMapping view = MapAdView(viewSize_ ? viewSize_() : output, area);
    for (const SimulatedBannerView& banner : ads->VisibleBanners()) {
        const Vec2 corner = view.ToOutput({static_cast<float>(banner.x), static_cast<float>(banner.y)});
        const Rect strip{corner.x, corner.y, static_cast<float>(banner.width) * view.scale,
                         static_cast<float>(banner.height) * view.scale};
        context.FillRect(strip, ToColor(kAdBannerColour));
        // The text follows the strip's height within 8 to 28 pixels: a strip 50 high gets 18, and
        // one 100 high would get 36 and is held at 28.
        const int size = std::clamp(static_cast<int>(strip.height * 0.36f), 8, 28);
        DrawText(context, "Test banner - " + std::string(SimulatedAdNetworkTitle(banner.network)), strip.Center(), size,
                 true, kBannerText);
    }
    // The full-screen ad is drawn after the banners, so it covers them.
    const std::optional<SimulatedAdShow> show = ads->CurrentShow();
    if (!show) return;
    const AdOverlayLayout layout = LayoutAdOverlay(area);
    const float s = layout.scale;
    // The bars beside the game area are covered too: nothing of the game shows around the ad.
    context.FillRect({0, 0, static_cast<float>(output.width), static_cast<float>(output.height)}, Color::Black());
    context.FillRect(layout.panel, ToColor(kAdOverlayColour));
    DrawText(context, "TEST AD", layout.title, std::max(12, static_cast<int>(56 * s)), true, kText);
    DrawText(context, ShowTitle(*show), layout.subtitle, std::max(10, static_cast<int>(30 * s)), false, kText);
    DrawText(context, AdOverlayCountdown(*show), layout.countdown, std::max(10, static_cast<int>(26 * s)), false, kText);
    DrawText(context, "Simulated ad: tap it to click, X to close", layout.hint, std::max(8, static_cast<int>(18 * s)),
             false, kText);
    context.FillRect(layout.closeButton, kButton);
    DrawText(context, "X", layout.closeButton.Center(), std::max(10, static_cast<int>(layout.closeButton.height * 0.6f)),
             true, kButtonText);
}

bool AdOverlay::Press(Vec2 at, PixelSize output) {
    const std::shared_ptr<SimulatedAds> ads = ads_.lock();
    if (!ads) return false;
    // A running show is checked first, so banners under it cannot be tapped.
    if (ads->CurrentShow()) {
        const AdOverlayLayout layout = Layout(output);
        if (layout.closeButton.Contains(at)) {
            ads->CloseShow();
        } else if (layout.panel.Contains(at)) {
            ads->ClickShow();
        }  // a press on the bars beside the ad is taken and does nothing
        // The press is taken wherever it landed, or it would reach the game behind the ad.
        return true;
    }
    const Vec2 view = MapAdView(viewSize_ ? viewSize_() : output, Area(output)).ToView(at);
    // Floor, not a plain cast: a press at view x -0.5 has to become -1, while a cast would give 0
    // and could hit a banner at the left edge.
    return ads->ClickBanner(static_cast<int>(std::floor(view.x)), static_cast<int>(std::floor(view.y)));
}

bool AdOverlay::HandleEvent(const SDL_Event& event) {
    const Display* display = Display::Current();
    if (display == nullptr) return false;
    const PixelSize output = display->OutputSize();
    // SDL can report a touch as a mouse event as well, and a mouse press as a finger event.
    // Skipping those made-up events, here and in the finger branch, keeps one press from counting
    // twice.
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.which != SDL_TOUCH_MOUSEID) {
        const PixelSize window = display->WindowSize();
        // SDL counts window rows from the top, and WindowToOutput is given rows counted from the
        // bottom: in a window 720 high, row 0 becomes 719.
        const Vec2 yUp{static_cast<float>(event.button.x), static_cast<float>(window.height - 1 - event.button.y)};
        const Vec2 at = display->WindowToOutput(yUp);
        if (event.button.button != SDL_BUTTON_LEFT) {
            const std::shared_ptr<SimulatedAds> ads = ads_.lock();
            return ads && ads->CurrentShow().has_value();  // other buttons do nothing, but not below the ad
        }
        return Press(at, output);
    }
    if (event.type == SDL_FINGERDOWN && event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
        // SDL gives finger positions as fractions of the window, so 0.5 on an output 1080 wide is
        // x 540.
        const Vec2 at{event.tfinger.x * static_cast<float>(output.width), event.tfinger.y * static_cast<float>(output.height)};
        return Press(at, output);
    }
    // Releases, motion and all other events pass on, even while an ad shows.
    return false;
}

}  // namespace Engine
