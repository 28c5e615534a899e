#pragma once
// Input: touches, the mouse, the keyboard and the application's event pump, read once per frame.
//
// Each frame (the Runtime's Input stage, once InstallFrameHook was called) Update() first ages the
// previous frame's state (ended touches are dropped, the others become Stationary, "down/up this
// frame" flags clear), then drains SDL's event queue through HandleEvent. Tests call BeginFrame() and
// HandleEvent() with synthetic SDL_Events instead; nothing here needs a window.
//
// Touches: SDL finger events, and the mouse's left button acting as one touch (fingerId 0). A touch is
// Began in the frame it goes down, Moved in a frame in which it moved, Stationary otherwise, Ended in
// the frame it lifts (and is gone the frame after). Positions and per-frame deltas are window pixels
// measured from the bottom-left corner with y pointing UP: y_up = windowHeight - 1 - y_sdl. Multi-touch
// is off by default: while a touch is down, further fingers are ignored. Mouse events that SDL makes up
// from touches (and touches made up from the mouse) are ignored, so one finger is never counted twice.
//
// Pointer buttons: GetMouseButtonDown(0) is true in the frame the primary pointer (the left mouse
// button, or the first finger) went down; 1 is the right and 2 the middle mouse button.
// Keys: GetKey while held (every frame), GetKeyDown/GetKeyUp in the frame of the change; key repeats
// are not presses. Losing the window's focus releases every held key; losing the focus, or the window
// being minimized or hidden, ends every touch in progress, the mouse's and the fingers' (Canceled), and
// lets go of every mouse button, since the release of a press in progress then never arrives. SDL itself would go on holding that button
// and drop the player's next press of it; after each pump a release SDL missed so is handed to it
// (MissedMouseRelease), so the first swipe or click after coming back counts. GetKeyPressCount counts the
// presses of a key since the process started (Reset keeps it): a reader that samples less often than
// frames arrive (a fixed step) sees by it a press that was let go before it looked.
//
// SDL_QUIT asks the live Runtime to quit. Main thread only.
#include <SDL2/SDL_events.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"

namespace Engine {

class Runtime;

class Input {
public:
    Input() = delete;

    // The Input stage: BeginFrame() then PumpEvents().
    static void Update();
    static void BeginFrame();
    // Drains SDL's event queue (when SDL's event system is running; otherwise nothing).
    static void PumpEvents();
    static void HandleEvent(const SDL_Event& event);
    // Runs Update() at `runtime`'s Input stage from the next frame on; RemoveFrameHook undoes it. It also
    // has SDL pass on the press that gives the window the focus (SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH), and
    // makes WindowInSight the runtime's frame gate: the game holds while its window is minimized or
    // hidden, as a phone's game does in the background, rather than playing on unseen.
    static void InstallFrameHook(Runtime& runtime);
    static void RemoveFrameHook();
    // False from the frame that saw the window minimized or hidden until SDL reports it shown again (or
    // a request to quit is waiting, which a frame must handle).
    static bool WindowInSight();
    // Forgets every touch, button, key, listener and setting (tests).
    static void Reset();

    static int TouchCount();
    // Throws std::out_of_range for an index outside 0..TouchCount()-1.
    static Touch GetTouch(int index);
    static std::vector<Touch> Touches();
    // A touch that the user interface took (it went down on a UI target): the world's touch readers
    // skip it for the rest of its life. Claiming an unknown or ended touch does nothing.
    static void ClaimTouch(int fingerId);
    static bool IsTouchClaimed(int fingerId);
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The pointer's last position (window pixels, y up).
    static Vec2 MousePosition();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static std::uint64_t GetKeyPressCount(Key key);
    static Key KeyFromSdl(SDL_Keycode keycode);

    // Window size used to flip y for events whose window SDL cannot name (synthetic events, no
    // video); events of a real window use that window's size. Default 540 x 960.
    static void SetWindowSize(int width, int height);

    // Every handled event is also passed to the listeners (for text input and the like).
    static int AddEventListener(std::function<void(const SDL_Event&)> listener);
    static void RemoveEventListener(int id);
    // A filter sees every event first, in the order filters were added; one that answers true takes
    // the event: it changes no touch, button or key and reaches no listener (what covers the whole
    // screen takes its presses this way). Reset keeps the filters: their owners remove them.
    static int AddEventFilter(std::function<bool(const SDL_Event&)> filter);
    static void RemoveEventFilter(int id);

    // An SDL_QUIT arrived.
    static bool QuitRequested();
};

}  // namespace Engine
