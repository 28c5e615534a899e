/*
 * Turns gestures such as taps and swipes into SDL events, runs them through a headless runtime,
 * and reads objects or pixels back. Gestures append to pending_, and pumping a frame makes the
 * Input hook hand that queue to Input::HandleEvent, so a queued event has no effect until a frame
 * runs. Path lookups go through Find, and Tap adds visibility, layout and raycast checks before it
 * presses. Input and EventSystem are static state shared with the code under test, so both are
 * reset when the harness is built and again when it is destroyed.
 */
#include "tests/support/ui/screen_harness.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <sstream>

#include "engine/core/component.h"
#include "engine/input/input.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"

namespace Engine::Testing {
namespace {

// Cuts a path at its slashes and drops empty parts: "/Canvas//Ok/" gives {"Canvas", "Ok"}, and ""
// or "/" gives an empty list, which Find answers with nullptr.
std::vector<std::string> Split(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) parts.emplace_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Climbs from o to its root, counting o itself as under ancestor. A null o (a raycast that hit
// nothing) gives false.
bool IsUnder(const Object* o, const Object* ancestor) {
    for (; o != nullptr; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

ScreenHarness::ScreenHarness(ScreenHarnessOptions options) : options_(options) {
    RuntimeOptions ro;
    ro.clock = &clock_;
    ro.headless = true;
    runtime_ = std::make_unique<Runtime>(ro);
    DisplayOptions d;
    d.headless = true;
    d.width = options_.output.width;
    d.height = options_.output.height;
    // When this is false the runtime's frames do not draw the display, so pixels are current only
    // after an explicit Draw().
    d.attachToRuntime = options_.drawEveryFrame;
    display_ = std::make_unique<Display>(d);
    Input::Reset();
    // The input's window has the display's size, so event coordinates and output pixels are the
    // same numbers.
    Input::SetWindowSize(options_.output.width, options_.output.height);
    // Input first: age the last frame, then take the events the test queued (no SDL queue involved).
    inputHook_ = runtime_->AddFrameHook(FrameStage::Input, [this](float) {
        Input::BeginFrame();
        // The queue is emptied before the events are handled: one queued during handling waits for
        // the next frame and cannot disturb this loop. The clear() is needed because a moved-from
        // vector has no guaranteed contents.
        std::vector<SDL_Event> events = std::move(pending_);
        pending_.clear();
        for (const SDL_Event& e : events) Input::HandleEvent(e);
    });
    EventSystem::Reset();
    EventSystem::Install(*runtime_);
    TweenRunner::Default();  // hooked into this runtime
}

ScreenHarness::~ScreenHarness() {
    // Teardown order matters: the hook captures this and must be removed while the runtime still
    // exists, and the display goes before the runtime it may be attached to.
    EventSystem::Reset();
    runtime_->RemoveFrameHook(inputHook_);
    display_.reset();
    runtime_.reset();
    Input::Reset();
}

void ScreenHarness::Advance(double seconds) {
    // Rounds to the nearest whole frame. At 1/60 s, 0.3 s gives 18 frames, 0.02 s (1.2 frames)
    // gives one, and 0 still gives one because of the max.
    int frames = std::max(1, static_cast<int>(std::lround(seconds / options_.frameSeconds)));
    runtime_->PumpFrames(frames, options_.frameSeconds);
}

bool ScreenHarness::AdvanceUntil(const std::function<bool()>& done, double maxSeconds) {
    double elapsed = 0;
    // The condition is tested before the first frame and again after the last one, so a condition
    // met by the final frame still counts. With maxSeconds 0 it is tested once and no frame runs.
    while (!done()) {
        if (elapsed >= maxSeconds) return false;
        Frame();
        elapsed += options_.frameSeconds;
    }
    return true;
}

Object* ScreenHarness::Find(std::string_view path) const {
    std::vector<std::string> parts = Split(path);
    if (parts.empty()) return nullptr;
    // Several roots may share a name: when the rest of the path fails under one, the next is
    // tried. Below a root there is no such retry, since the first living child with the right name
    // is followed even if a later sibling of that name would have led to the end.
    for (Object* root : runtime_->RootObjects()) {
        if (root->Name() != parts[0]) continue;
        Object* o = root;
        for (std::size_t i = 1; o != nullptr && i < parts.size(); ++i) {
            Object* next = nullptr;
            for (std::size_t c = 0; c < o->ChildCount(); ++c) {
                Object* child = o->GetChild(c);
                if (!child->IsDestroyed() && child->Name() == parts[i]) {
                    next = child;
                    break;
                }
            }
            o = next;
        }
        if (o != nullptr && !o->IsDestroyed()) return o;
    }
    return nullptr;
}

bool ScreenHarness::IsShown(std::string_view path) const {
    Object* o = Find(path);
    if (o == nullptr || !o->ActiveInHierarchy()) return false;
    Canvas* canvas = nullptr;
    // One walk to the root checks each level for a fade or a collapsed scale, because either on a
    // parent hides the node too. A disabled CanvasGroup is ignored, and an alpha of 0.01 still
    // counts as shown. Being covered or off the screen is not tested here; Tap does that.
    for (Object* p = o; p != nullptr; p = p->Parent()) {
        if (auto* g = p->GetComponent<CanvasGroup>(); g && g->IsEnabled() && g->Alpha() <= 0) return false;
        Vec3 s = p->GetTransform().LocalScale();
        if (std::fabs(s.x) < 1e-4f || std::fabs(s.y) < 1e-4f) return false;
        // Keeps the nearest canvas only; its enabled state decides the answer below.
        if (canvas == nullptr) canvas = p->GetComponent<Canvas>();
    }
    return canvas != nullptr && canvas->IsActiveAndEnabled();
}

std::string ScreenHarness::Text(std::string_view path) const {
    Object* o = Find(path);
    if (o == nullptr) {
        ADD_FAILURE() << "Text(\"" << path << "\"): no object at that path";
        return {};
    }
    UiText* t = o->GetComponent<UiText>();
    if (t == nullptr) t = o->GetComponentInChildren<UiText>(true);
    return t != nullptr ? t->Text() : std::string{};
}

Vec2 ScreenHarness::CenterOf(std::string_view path) const {
    Object* o = Find(path);
    auto* rt = o != nullptr ? o->GetComponent<RectTransform>() : nullptr;
    if (rt == nullptr) {
        ADD_FAILURE() << "CenterOf(\"" << path << "\"): no user-interface node at that path";
        return {};
    }
    // Lays the canvas out first, so that changes made since the last frame are in the centre that
    // is read.
    if (Canvas* c = o->GetComponentInParent<Canvas>(true)) c->UpdateLayout();
    return rt->ScreenCenter();
}

::testing::AssertionResult ScreenHarness::Tap(std::string_view path) {
    Object* o = Find(path);
    if (o == nullptr) return ::testing::AssertionFailure() << "Tap(\"" << path << "\"): no object at that path";
    if (!IsShown(path)) return ::testing::AssertionFailure() << "Tap(\"" << path << "\"): the object is not shown";
    auto* rt = o->GetComponent<RectTransform>();
    if (rt == nullptr) return ::testing::AssertionFailure() << "Tap(\"" << path << "\"): not a user-interface node";
    if (Canvas* c = o->GetComponentInParent<Canvas>()) c->UpdateLayout();
    Vec2 centre = rt->ScreenCenter();
    PixelSize out = options_.output;
    // The far edges are exclusive: on a 540 wide output x = 540 is already off the screen.
    if (centre.x < 0 || centre.y < 0 || centre.x >= out.width || centre.y >= out.height)
        return ::testing::AssertionFailure() << "Tap(\"" << path << "\"): its centre (" << centre.x << ", " << centre.y
                                             << ") is off the screen";
    Object* hit = EventSystem::RaycastAt(centre);
    // A hit on a descendant is accepted, so a label lying over its own button does not make the
    // tap fail. Anything else, or no hit, ends here before an event is queued.
    if (!IsUnder(hit, o))
        return ::testing::AssertionFailure() << "Tap(\"" << path << "\"): the touch at (" << centre.x << ", "
                                             << centre.y << ") hit " << EventSystem::PathOf(hit);
    TapAt(centre);
    return ::testing::AssertionSuccess();
}

// Builds the event without queueing it, so callers decide whether press and release share a frame.
// Positions are rounded to whole pixels.
SDL_Event ScreenHarness::MouseButton(bool down, Vec2 screen) const {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<int>(std::lround(screen.x));
    e.button.y = static_cast<int>(std::lround(screen.y));
    e.button.windowID = 0;
    e.button.which = 0;
    e.button.clicks = 1;
    return e;
}

void ScreenHarness::PointerDown(Vec2 screen) {
    Queue(MouseButton(true, screen));
    Frame();
}

void ScreenHarness::PointerMove(Vec2 screen) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int>(std::lround(screen.x));
    e.motion.y = static_cast<int>(std::lround(screen.y));
    // The motion reports the left button as held, which makes it a drag; call it between
    // PointerDown and PointerUp.
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.windowID = 0;
    e.motion.which = 0;
    Queue(e);
    Frame();
}

void ScreenHarness::PointerUp(Vec2 screen) {
    Queue(MouseButton(false, screen));
    Frame();
}

void ScreenHarness::QuickTapAt(Vec2 screen) {
    Queue(MouseButton(true, screen));
    Queue(MouseButton(false, screen));
    Frame();
}

void ScreenHarness::TapAt(Vec2 screen) {
    PointerDown(screen);
    PointerUp(screen);
}

void ScreenHarness::Swipe(SwipeDirection direction, float distance, std::optional<Vec2> from) {
    Vec2 start = from.value_or(Vec2{options_.output.width / 2.0f, options_.output.height / 2.0f});
    Vec2 step{};
    switch (direction) {
        case SwipeDirection::Left: step = {-1, 0}; break;
        case SwipeDirection::Right: step = {1, 0}; break;
        case SwipeDirection::Up: step = {0, -1}; break;  // up the screen: y down shrinks
        case SwipeDirection::Down: step = {0, 1}; break;
    }
    constexpr int kSteps = 4;
    PointerDown(start);
    // With 200 to the right from (270, 480), the moves land on x = 320, 370, 420 and 470, and the
    // release repeats 470. Press, four moves and release take six frames, 0.1 s at the default
    // rate.
    for (int i = 1; i <= kSteps; ++i) PointerMove(start + step * (distance * i / kSteps));
    PointerUp(start + step * distance);
}

void ScreenHarness::Wheel(Vec2 screen, int steps) {
    // The wheel event built below carries only the steps, so a motion in the same frame first
    // brings the pointer to the point.
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = static_cast<int>(std::lround(screen.x));
    m.motion.y = static_cast<int>(std::lround(screen.y));
    Queue(m);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = steps;
    Queue(e);
    Frame();
}

void ScreenHarness::Type(std::string_view utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // One SDL text event holds 31 bytes and a terminator. Longer text is cut there, so pass it in
    // several calls.
    std::size_t n = std::min(utf8.size(), sizeof(e.text.text) - 1);
    std::copy_n(utf8.data(), n, e.text.text);
    e.text.text[n] = '\0';
    Queue(e);
    Frame();
}

void ScreenHarness::Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.state = SDL_PRESSED;
    Queue(e);
    // Copied from the press so that both carry the same key. Both events arrive in one frame.
    SDL_Event up = e;
    up.type = SDL_KEYUP;
    up.key.state = SDL_RELEASED;
    Queue(up);
    Frame();
}

void ScreenHarness::WindowEvent(SDL_WindowEventID event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(event);
    Queue(e);
    Frame();
}

Color32 ScreenHarness::PixelAt(int x, int y) {
    display_->Draw();
    return display_->ReadPixel(x, y);
}

bool ScreenHarness::Screenshot(const std::filesystem::path& file) {
    // A bare file name has an empty parent path, for which there is no folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    return display_->SaveScreenshot(file);
}

std::shared_ptr<Image> ScreenHarness::Capture() {
    display_->Draw();
    return display_->Capture();
}

}  // namespace Engine::Testing
