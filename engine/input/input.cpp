#include "engine/input/input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/runtime.h"
#include "engine/input/missed_mouse_release.h"

namespace Engine {
namespace {

constexpr int kButtons = 3;

struct Tracked {
    Touch touch;
    bool fromMouse = false;
    SDL_TouchID touchDevice = 0;
    SDL_FingerID finger = 0;
    bool primary = false;  // drives mouse button 0
    bool claimed = false;  // taken by the user interface
};

struct Listener {
    int id;
    std::function<void(const SDL_Event&)> fn;
};

struct State {
    std::vector<Tracked> touches;
    bool multiTouch = false;
    std::array<bool, kButtons> held{}, down{}, up{};
    Vec2 pointer{};
    std::bitset<static_cast<std::size_t>(Key::Count)> keysHeld, keysDown, keysUp;
    int windowWidth = 540, windowHeight = 960;
    std::vector<Listener> listeners;
    int nextListener = 1;
    bool quit = false;
    // The window was lost in the middle of a press: SDL may hold a button whose release went elsewhere
    // (checked after each pump until SDL and the pointer agree again).
    bool watchMouse = false;
    Uint32 lostWindow = 0;
    // The window SDL last reported minimized or hidden, until it reports it back (0: none).
    Uint32 windowOutOfSight = 0;
    Runtime* hookRuntime = nullptr;
    int hookId = 0;
};

State& S() {
    static State state;
    return state;
}

struct Filter {
    int id;
    std::function<bool(const SDL_Event&)> fn;
};

// Kept apart from State so that Reset leaves them in place.
struct Filters {
    std::vector<Filter> filters;
    int nextId = 1;
};

// Never destroyed: an owner may remove its filter during the exit's static destruction.
Filters& F() {
    static Filters* const filters = new Filters();
    return *filters;
}

bool Filtered(const SDL_Event& e) {
    if (F().filters.empty()) return false;
    const std::vector<Filter> filters = F().filters;  // a filter may add or remove filters
    for (const Filter& filter : filters)
        if (filter.fn(e)) return true;
    return false;
}

std::size_t KeyIndex(Key k) { return static_cast<std::size_t>(k); }

// How often each key went down; it only grows (Reset keeps it), so a reader that remembers a count
// never mistakes a reset for a press.
std::array<std::uint64_t, static_cast<std::size_t>(Key::Count)>& KeyPresses() {
    static std::array<std::uint64_t, static_cast<std::size_t>(Key::Count)> presses{};
    return presses;
}

bool Live(const Tracked& t) { return t.touch.phase != TouchPhase::Ended && t.touch.phase != TouchPhase::Canceled; }

// The window's height in points, for flipping y.
int WindowHeight(Uint32 windowId) {
    if (windowId != 0 && SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
            int width = 0, height = 0;
            SDL_GetWindowSize(w, &width, &height);
            if (height > 0) return height;
        }
    }
    return S().windowHeight;
}

int WindowWidth(Uint32 windowId) {
    if (windowId != 0 && SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
            int width = 0, height = 0;
            SDL_GetWindowSize(w, &width, &height);
            if (width > 0) return width;
        }
    }
    return S().windowWidth;
}

Vec2 FlipY(float x, float y, Uint32 windowId) {
    return {x, static_cast<float>(WindowHeight(windowId)) - 1.0f - y};
}

int FreeFingerId() {
    for (int id = 0;; ++id) {
        bool used = std::any_of(S().touches.begin(), S().touches.end(),
                                [id](const Tracked& t) { return t.touch.fingerId == id; });
        if (!used) return id;
    }
}

void PressPrimary(Vec2 at) {
    State& s = S();
    s.held[0] = true;
    s.down[0] = true;
    s.pointer = at;
}

void ReleasePrimary(Vec2 at) {
    State& s = S();
    if (s.held[0]) s.up[0] = true;
    s.held[0] = false;
    s.pointer = at;
}

// A pointer went down: a new touch unless multi-touch is off and one is already down.
Tracked* Begin(bool fromMouse, SDL_TouchID device, SDL_FingerID finger, Vec2 at) {
    State& s = S();
    bool anyLive = std::any_of(s.touches.begin(), s.touches.end(), Live);
    if (anyLive && !s.multiTouch) return nullptr;
    Tracked t;
    t.fromMouse = fromMouse;
    t.touchDevice = device;
    t.finger = finger;
    t.primary = !anyLive;
    t.touch.fingerId = FreeFingerId();
    t.touch.position = at;
    t.touch.phase = TouchPhase::Began;
    s.touches.push_back(t);
    return &s.touches.back();
}

Tracked* Find(bool fromMouse, SDL_TouchID device, SDL_FingerID finger) {
    for (Tracked& t : S().touches)
        if (Live(t) && t.fromMouse == fromMouse && (fromMouse || (t.touchDevice == device && t.finger == finger)))
            return &t;
    return nullptr;
}

void Move(Tracked& t, Vec2 at) {
    if (t.touch.phase != TouchPhase::Began) {
        t.touch.deltaPosition += at - t.touch.position;
        t.touch.phase = TouchPhase::Moved;
    }
    t.touch.position = at;
}

void End(Tracked& t, Vec2 at, TouchPhase phase) {
    if (t.touch.phase != TouchPhase::Began) t.touch.deltaPosition += at - t.touch.position;
    t.touch.position = at;
    t.touch.phase = phase;
}

void ReleaseAllKeys() {
    State& s = S();
    s.keysUp |= s.keysHeld;
    s.keysHeld.reset();
}

// The window was lost in the middle of a press: its release goes elsewhere, or nowhere. Every touch in
// progress (the mouse's and the fingers') ends canceled where it stands and every mouse button is let
// go; left alive, the mouse's touch would follow the pointer's later moves as a drag with no button
// held, and a finger whose lift was lost would, with multi-touch off, keep every later press out.
void ReleasePointers(Uint32 windowId) {
    State& s = S();
    s.watchMouse = true;
    s.lostWindow = windowId;
    for (Tracked& t : s.touches) {
        if (!Live(t)) continue;
        End(t, t.touch.position, TouchPhase::Canceled);
        if (t.primary) ReleasePrimary(s.pointer);
    }
    for (std::size_t b = 1; b < s.held.size(); ++b) {
        if (s.held[b]) s.up[b] = true;
        s.held[b] = false;
    }
}

void HandleKey(const SDL_KeyboardEvent& e, bool pressed) {
    Key k = Input::KeyFromSdl(e.keysym.sym);
    if (k == Key::Unknown) return;
    State& s = S();
    std::size_t i = KeyIndex(k);
    if (pressed) {
        if (e.repeat != 0 || s.keysHeld[i]) return;
        s.keysHeld[i] = true;
        s.keysDown[i] = true;
        ++KeyPresses()[i];
    } else {
        if (!s.keysHeld[i]) return;
        s.keysHeld[i] = false;
        s.keysUp[i] = true;
    }
}

// SDL drops a press of a button it still holds: one whose release it missed while the window was lost
// is handed to it, so the player's next press counts.
void RepairMissedRelease() {
    State& s = S();
    Uint32 tracked = 0;
    if (Find(true, 0, 0) != nullptr) tracked |= SDL_BUTTON_LMASK;
    if (s.held[1]) tracked |= SDL_BUTTON_RMASK;
    if (s.held[2]) tracked |= SDL_BUTTON_MMASK;
    SDL_Window* window = s.lostWindow != 0 ? SDL_GetWindowFromID(s.lostWindow) : nullptr;
    s.watchMouse = MissedMouseRelease::Repair(window, tracked);
}

}  // namespace

void Input::Update() {
    BeginFrame();
    PumpEvents();
}

void Input::BeginFrame() {
    State& s = S();
    std::erase_if(s.touches, [](const Tracked& t) { return !Live(t); });
    for (Tracked& t : s.touches) {
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = {};
    }
    s.down.fill(false);
    s.up.fill(false);
    s.keysDown.reset();
    s.keysUp.reset();
}

void Input::PumpEvents() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) HandleEvent(e);
    if (S().watchMouse) RepairMissedRelease();
}

void Input::HandleEvent(const SDL_Event& e) {
    if (Filtered(e)) return;
    State& s = S();
    switch (e.type) {
        case SDL_QUIT:
            s.quit = true;
            if (Runtime::HasCurrent()) Runtime::Current().Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            Vec2 at = FlipY(static_cast<float>(e.button.x), static_cast<float>(e.button.y), e.button.windowID);
            bool pressed = e.type == SDL_MOUSEBUTTONDOWN;
            if (e.button.button == SDL_BUTTON_LEFT) {
                if (pressed) {
                    if (Find(true, 0, 0) == nullptr) {
                        Tracked* t = Begin(true, 0, 0, at);
                        if (t != nullptr && t->primary) PressPrimary(at);
                    }
                } else if (Tracked* t = Find(true, 0, 0)) {
                    bool primary = t->primary;
                    End(*t, at, TouchPhase::Ended);
                    if (primary) ReleasePrimary(at);
                }
            } else {
                int b = e.button.button == SDL_BUTTON_RIGHT ? 1 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
                if (b < 0) break;
                if (pressed) {
                    if (!s.held[b]) s.down[b] = true;
                    s.held[b] = true;
                } else {
                    if (s.held[b]) s.up[b] = true;
                    s.held[b] = false;
                }
            }
            s.pointer = at;
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Vec2 at = FlipY(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), e.motion.windowID);
            if (Tracked* t = Find(true, 0, 0)) Move(*t, at);
            s.pointer = at;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = e.tfinger;
            if (f.touchId == SDL_MOUSE_TOUCHID) break;
            Vec2 at = FlipY(f.x * static_cast<float>(WindowWidth(f.windowID)),
                            f.y * static_cast<float>(WindowHeight(f.windowID)), f.windowID);
            if (e.type == SDL_FINGERDOWN) {
                if (Find(false, f.touchId, f.fingerId) != nullptr) break;
                Tracked* t = Begin(false, f.touchId, f.fingerId, at);
                if (t != nullptr && t->primary) PressPrimary(at);
            } else if (Tracked* t = Find(false, f.touchId, f.fingerId)) {
                bool primary = t->primary;
                if (e.type == SDL_FINGERMOTION) {
                    Move(*t, at);
                    if (primary) s.pointer = at;
                } else {
                    End(*t, at, TouchPhase::Ended);
                    if (primary) ReleasePrimary(at);
                }
            }
            break;
        }
        case SDL_KEYDOWN: HandleKey(e.key, true); break;
        case SDL_KEYUP: HandleKey(e.key, false); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAllKeys();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                e.window.event == SDL_WINDOWEVENT_HIDDEN)
                ReleasePointers(e.window.windowID);
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                s.windowOutOfSight = e.window.windowID;
            else if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                     e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                s.windowOutOfSight = 0;
            break;
        default: break;
    }
    if (!s.listeners.empty()) {
        std::vector<Listener> copy = s.listeners;
        for (const Listener& l : copy) l.fn(e);
    }
}

void Input::InstallFrameHook(Runtime& runtime) {
    RemoveFrameHook();
    // A press that gives the window the focus is a press: SDL would drop one that comes within a few
    // milliseconds of the focus (as a click that only focuses), and the player's first swipe on coming
    // back to the game would do nothing.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    State& s = S();
    s.hookRuntime = &runtime;
    s.hookId = runtime.AddFrameHook(FrameStage::Input, [](float) { Input::Update(); });
    runtime.SetFrameGate(&WindowInSight);
}

bool Input::WindowInSight() {
    const State& s = S();
    if (s.windowOutOfSight == 0) return true;
    // No frame pumps SDL's events while the game holds: the window's return is looked for here. They
    // stay queued for the next frame's Update.
    SDL_PumpEvents();
    SDL_Event quit;
    if (SDL_PeepEvents(&quit, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) return true;  // a frame handles it
    SDL_Window* window = SDL_GetWindowFromID(s.windowOutOfSight);
    return window == nullptr || (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Input::RemoveFrameHook() {
    State& s = S();
    if (s.hookRuntime != nullptr && Runtime::HasCurrent() && &Runtime::Current() == s.hookRuntime) {
        s.hookRuntime->RemoveFrameHook(s.hookId);
        s.hookRuntime->SetFrameGate(nullptr);
    }
    s.hookRuntime = nullptr;
    s.hookId = 0;
}

void Input::Reset() {
    RemoveFrameHook();
    S() = State{};
}

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size()))
        throw std::out_of_range("Input::GetTouch: no touch " + std::to_string(index));
    return t[static_cast<std::size_t>(index)].touch;
}

std::vector<Touch> Input::Touches() {
    std::vector<Touch> out;
    for (const Tracked& t : S().touches) out.push_back(t.touch);
    return out;
}

void Input::ClaimTouch(int fingerId) {
    for (Tracked& t : S().touches)
        if (t.touch.fingerId == fingerId) t.claimed = true;
}

bool Input::IsTouchClaimed(int fingerId) {
    for (const Tracked& t : S().touches)
        if (t.touch.fingerId == fingerId) return t.claimed;
    return false;
}

bool Input::MultiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

bool Input::GetMouseButton(int b) { return b >= 0 && b < kButtons && S().held[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kButtons && S().down[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && S().up[static_cast<std::size_t>(b)]; }
Vec2 Input::MousePosition() { return S().pointer; }

bool Input::GetKey(Key k) { return k != Key::Unknown && k < Key::Count && S().keysHeld[KeyIndex(k)]; }
bool Input::GetKeyDown(Key k) { return k != Key::Unknown && k < Key::Count && S().keysDown[KeyIndex(k)]; }
std::uint64_t Input::GetKeyPressCount(Key k) {
    return k != Key::Unknown && k < Key::Count ? KeyPresses()[KeyIndex(k)] : 0;
}
bool Input::GetKeyUp(Key k) { return k != Key::Unknown && k < Key::Count && S().keysUp[KeyIndex(k)]; }

Key Input::KeyFromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::Unknown;
    }
}

void Input::SetWindowSize(int width, int height) {
    if (width > 0) S().windowWidth = width;
    if (height > 0) S().windowHeight = height;
}

int Input::AddEventListener(std::function<void(const SDL_Event&)> listener) {
    State& s = S();
    int id = s.nextListener++;
    s.listeners.push_back({id, std::move(listener)});
    return id;
}

void Input::RemoveEventListener(int id) {
    std::erase_if(S().listeners, [id](const Listener& l) { return l.id == id; });
}

int Input::AddEventFilter(std::function<bool(const SDL_Event&)> filter) {
    const int id = F().nextId++;
    if (filter) F().filters.push_back({id, std::move(filter)});
    return id;
}

void Input::RemoveEventFilter(int id) {
    std::erase_if(F().filters, [id](const Filter& f) { return f.id == id; });
}

bool Input::QuitRequested() { return S().quit; }

}  // namespace Engine
