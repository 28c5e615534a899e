#pragma once
// What the simulated ads put on the screen: the full-screen test ad above everything else (a panel in
// kAdOverlayColour naming the network and format, with a countdown and a close button) and the
// visible banners as strips at the geometry the game set. Both sit in the area the app's view takes on
// the output (the letterboxed game area, see AppViewArea), like the screens: the banner geometry is in
// native view pixels, fitted into that area; the full-screen ad fills the area and hides the bars
// beside it.
//
// While a full-screen ad shows, the overlay takes every press (nothing below sees it): one on the
// close button closes the ad, one elsewhere is a tap on the ad. A press on a banner is a tap on the
// banner and is taken too. It draws through the Display's screen overlays and reads presses through
// an input filter, both added when it is made and removed when it goes. Main thread only.
#include <SDL2/SDL_events.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/host/simulated_ads.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"

namespace Engine {

class RenderContext;

inline constexpr Color32 kAdOverlayColour{24, 34, 88, 255};
inline constexpr Color32 kAdBannerColour{250, 196, 40, 255};

// Where the full-screen ad's parts sit when the app's view takes `area` of the output (pixels, y down).
struct AdOverlayLayout {
    Rect panel;
    Rect closeButton;
    Vec2 title;      // centre of "TEST AD"
    Vec2 subtitle;   // centre of the network and format
    Vec2 countdown;  // centre of the countdown line
    Vec2 hint;       // centre of the hint line
    float scale = 1;  // 1 on a 540 x 960 area
};
AdOverlayLayout LayoutAdOverlay(Rect area);

// How native view pixels land on the output: the view fitted into the area with one uniform scale,
// centred.
struct AdViewMapping {
    Vec2 offset;
    float scale = 1;

    Vec2 ToOutput(Vec2 view) const { return offset + view * scale; }
    Vec2 ToView(Vec2 output) const { return (output - offset) / scale; }
};
AdViewMapping MapAdView(PixelSize view, Rect area);
// The countdown line: "Reward in 7 s" / "Reward earned - close the ad", "Ad ends in 3 s" / "Ad finished".
std::string AdOverlayCountdown(const SimulatedAdShow& show);

class AdOverlay {
public:
    // `viewSize`: the native view the banner geometry is given in; `viewArea`: where that view lies on
    // the output (nullopt or no function: the whole output).
    AdOverlay(std::weak_ptr<SimulatedAds> ads, std::function<PixelSize()> viewSize,
              std::function<std::optional<Rect>()> viewArea = {});
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    // The app's view area on an output of the given size, and the full-screen ad's layout in it.
    Rect Area(PixelSize output) const;
    AdOverlayLayout Layout(PixelSize output) const { return LayoutAdOverlay(Area(output)); }

    void Draw(const RenderContext& context);
    // A press at an output pixel; true when the overlay took it.
    bool Press(Vec2 outputPixel, PixelSize output);
    // The input filter: presses of the mouse or a finger in the open display's window.
    bool HandleEvent(const SDL_Event& event);

private:
    void DrawText(const RenderContext& context, const std::string& text, Vec2 centre, int pixelSize, bool bold,
                  Color colour);

    std::weak_ptr<SimulatedAds> ads_;
    std::function<PixelSize()> viewSize_;
    std::function<std::optional<Rect>()> viewArea_;
    std::map<std::pair<std::string, int>, Sprite> texts_;
    bool fontFailed_ = false;
    int overlayId_ = 0;
    int filterId_ = 0;
};

}  // namespace Engine
