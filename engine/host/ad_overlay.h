#pragma once
// What the simulated ads put on the screen: the full-screen test ad above everything else (a panel in
// kAdOverlayColour naming the network and format, with a countdown and a close button) and the
// visible banners as strips at the geometry the game set (native view pixels, scaled to the output).
//
// While a full-screen ad shows, the overlay takes every press (nothing below sees it): one on the
// close button closes the ad, one elsewhere is a tap on the ad. A press on a banner is a tap on the
// banner and is taken too. It draws through the Display's screen overlays and reads presses through
// an input filter, both added when it is made and removed when it goes. Main thread only.
#include <SDL2/SDL_events.h>

#include <functional>
#include <map>
#include <memory>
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

// Where the full-screen ad's parts sit on an output of the given size (pixels, y down).
struct AdOverlayLayout {
    Rect panel;
    Rect closeButton;
    Vec2 title;      // centre of "TEST AD"
    Vec2 subtitle;   // centre of the network and format
    Vec2 countdown;  // centre of the countdown line
    Vec2 hint;       // centre of the hint line
    float scale = 1;  // 1 on the 540 x 960 portrait output
};
AdOverlayLayout LayoutAdOverlay(PixelSize output);
// The countdown line: "Reward in 7 s" / "Reward earned - close the ad", "Ad ends in 3 s" / "Ad finished".
std::string AdOverlayCountdown(const SimulatedAdShow& show);

class AdOverlay {
public:
    // `viewSize`: the native view the banner geometry is given in.
    AdOverlay(std::weak_ptr<SimulatedAds> ads, std::function<PixelSize()> viewSize);
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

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
    std::map<std::pair<std::string, int>, Sprite> texts_;
    bool fontFailed_ = false;
    int overlayId_ = 0;
    int filterId_ = 0;
};

}  // namespace Engine
