/*
 * Drives Input with hand-made SDL events and checks the touches, mouse buttons and keys it reports
 * frame by frame. Events come from the fixture's helpers and go to Frame, which opens a new frame
 * and feeds them in order; the test then queries Input. Input's state is static and outlives a
 * test, so the fixture resets it before and after. The last two tests leave Frame aside: one sends
 * events through SDL's own queue and a Runtime, the other pumps while SDL's events are not
 * initialized.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "tests/support/sdl_events.h"

namespace Engine {
namespace {

// Synthetic events of a 540 x 960 window (no real window: Input uses the size it was given).
class InputTest : public ::testing::Test {
protected:
    // The size has to be known before the first event: the y flip and the finger coordinates are
    // computed from it, and the expected numbers below hold only for 540 x 960.
    void SetUp() override {
        Input::Reset();
        Input::SetWindowSize(540, 960);
    }
    void TearDown() override { Input::Reset(); }

    // The last argument names the mouse the event comes from; SDL_TOUCH_MOUSEID there marks a
    // mouse event that SDL made up from a touch.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        return TestSupport::MouseEvent(type, x, y, button, which);
    }
    // Finger events carry window-relative coordinates in 0..1.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
        // The default device 1 stands for a real touch screen. SDL_MOUSE_TOUCHID in its place
        // marks a finger event that SDL made up from the mouse.
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }
    // The ways a window is lost in the middle of a press.
    static constexpr SDL_WindowEventID kWindowLosses[] = {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                                                          SDL_WINDOWEVENT_HIDDEN};
    static SDL_Event WindowEvent(SDL_WindowEventID event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(event);
        return e;
    }
    // One call is one frame. BeginFrame must come first, since it ends what lasts a single frame
    // (down and up flags, deltas, finished touches); an empty list just lets a frame pass without
    // events.
    static void Frame(std::initializer_list<SDL_Event> events) {
        Input::BeginFrame();
        for (const SDL_Event& e : events) Input::HandleEvent(e);
    }
};

TEST_F(InputTest, MouseDragGoesThroughEveryPhaseWithYUp) {
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 100, 900)});
    ASSERT_EQ(Input::TouchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.position, (Vec2{100, 59})) << "y_up = 960 - 1 - 900";
    EXPECT_EQ(t.deltaPosition, (Vec2{0, 0}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // From (100, 900) to (130, 880) the pointer goes 30 right and 20 up on screen, so y_up rises
    // from 59 to 79. The stop at (110, 895) shows only in the sum, not as a touch of its own.
    Frame({Mouse(SDL_MOUSEMOTION, 110, 895), Mouse(SDL_MOUSEMOTION, 130, 880)});
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, (Vec2{130, 79}));
    EXPECT_EQ(t.deltaPosition, (Vec2{30, 20})) << "moves of one frame add up; screen-up is +y";
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "pressed in an earlier frame";
    EXPECT_TRUE(Input::GetMouseButton(0));

    Frame({});
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_EQ(t.deltaPosition, (Vec2{0, 0}));

    // The release carries a move of its own: y 890 is y_up 69, 10 below the last 79. The phase is
    // Ended all the same, and the delta still reports the move.
    Frame({Mouse(SDL_MOUSEBUTTONUP, 130, 890)});
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_EQ(t.deltaPosition, (Vec2{0, -10}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    // An ended touch stays listed for the frame of its release, so that readers can see it, and is
    // gone in the next.
    Frame({});
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, MouseMotionWithoutTheButtonIsNoTouch) {
    // The pointer position follows a free move, 960 - 1 - 20 = 939, though no touch comes of it.
    Frame({Mouse(SDL_MOUSEMOTION, 10, 20)});
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), (Vec2{10, 939}));
    // SDL's right button is index 1 here and the left is index 0; only the left one makes a touch.
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT)});
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, FingerPositionsAreWindowPixelsWithYUp) {
    // x = 0.5 * 540 = 270; y = 0.25 * 960 = 240 from the top, which is 960 - 1 - 240 = 719 from
    // the bottom.
    Frame({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{270, 719}));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the first finger is the primary pointer";

    Frame({Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{0, -240}));
    Frame({Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, MultiTouchIsOffByDefault) {
    EXPECT_FALSE(Input::MultiTouchEnabled());
    // With multi-touch off the first pointer down owns the only touch until it ends. Neither the
    // moves nor the lift of finger 2 may reach that touch, or it would jump or end under finger 1.
    Frame({Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f)});
    EXPECT_EQ(Input::TouchCount(), 1);
    Frame({Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary) << "the ignored finger moves nothing";
    Frame({Finger(SDL_FINGERUP, 2, 0.8f, 0.8f)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 5, 5)});
    EXPECT_EQ(Input::TouchCount(), 1) << "nor does the mouse add a second touch";
}

TEST_F(InputTest, MultiTouchReportsEveryFingerWithItsOwnId) {
    Input::SetMultiTouchEnabled(true);
    // The reported ids are small numbers handed out by Input from 0, not SDL's 11 and 12.
    Frame({Finger(SDL_FINGERDOWN, 11, 0.1f, 0.1f), Finger(SDL_FINGERDOWN, 12, 0.9f, 0.9f)});
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Frame({Finger(SDL_FINGERUP, 11, 0.1f, 0.1f), Finger(SDL_FINGERMOTION, 12, 0.8f, 0.9f)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Finger 11 ended in the frame before, so its entry is gone and finger 12 moves up to index 0.
    // Finger 13 comes behind it at index 1 with the free id 0. That id does not make it the
    // primary pointer: finger 12 is still down.
    Frame({Finger(SDL_FINGERDOWN, 13, 0.5f, 0.5f)});
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "the freed id is given again";
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "a second finger is not the primary pointer";
}

TEST_F(InputTest, EventsSdlMakesUpFromTheOtherDeviceAreIgnored) {
    // The point (270, 480) is the finger's own place in the window, as when SDL repeats a touch as
    // a mouse press. Counting both would make two presses of one.
    Frame({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(Input::TouchCount(), 1);
    // Without this the finger, still down, would keep the mouse press below out, and the reverse
    // case would not be tested.
    Input::Reset();
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Finger(SDL_FINGERDOWN, 0, 0.0f, 0.0f, SDL_MOUSE_TOUCHID)});
    ASSERT_EQ(Input::TouchCount(), 1);
    Frame({Finger(SDL_FINGERMOTION, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, TapWithinOneFrameIsSeenAsPressedAndEnded) {
    // The touch has only one phase to show and ends on Ended, so the press itself can be read only
    // from the button's down flag.
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 50, 50), Mouse(SDL_MOUSEBUTTONUP, 50, 50)});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, KeysAreHeldEveryFrameAndDownOnlyInTheFirst) {
    Frame({KeyEvent(SDL_KEYDOWN, SDLK_LEFT), KeyEvent(SDL_KEYDOWN, SDLK_w)});
    EXPECT_TRUE(Input::GetKey(Key::Left));
    EXPECT_TRUE(Input::GetKeyDown(Key::Left));
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_FALSE(Input::GetKey(Key::Right));
    Frame({KeyEvent(SDL_KEYDOWN, SDLK_LEFT, 1)});
    EXPECT_TRUE(Input::GetKey(Key::Left));
    EXPECT_FALSE(Input::GetKeyDown(Key::Left)) << "a repeat is no new press";
    Frame({});
    EXPECT_TRUE(Input::GetKey(Key::Left));
    Frame({KeyEvent(SDL_KEYUP, SDLK_LEFT)});
    EXPECT_FALSE(Input::GetKey(Key::Left));
    EXPECT_TRUE(Input::GetKeyUp(Key::Left));
    EXPECT_TRUE(Input::GetKey(Key::W));
}

// A press let go within the same frame is never held, but it is counted; repeats are no presses, and
// the count survives Reset (readers keep counts of their own).
TEST_F(InputTest, KeyPressesAreCountedEvenWhenLetGoWithinTheFrame) {
    // The count is never set back between tests, so the checks are relative to where it stands
    // now.
    const std::uint64_t start = Input::GetKeyPressCount(Key::Right);
    Frame({KeyEvent(SDL_KEYDOWN, SDLK_RIGHT), KeyEvent(SDL_KEYUP, SDLK_RIGHT)});
    EXPECT_FALSE(Input::GetKey(Key::Right));
    EXPECT_EQ(Input::GetKeyPressCount(Key::Right), start + 1);
    // Two more presses: the first down and the one after the release. The repeat adds nothing, so
    // start + 1 becomes start + 3.
    Frame({KeyEvent(SDL_KEYDOWN, SDLK_RIGHT), KeyEvent(SDL_KEYDOWN, SDLK_RIGHT, 1), KeyEvent(SDL_KEYUP, SDLK_RIGHT),
           KeyEvent(SDL_KEYDOWN, SDLK_RIGHT)});
    EXPECT_EQ(Input::GetKeyPressCount(Key::Right), start + 3);
    Input::Reset();
    EXPECT_EQ(Input::GetKeyPressCount(Key::Right), start + 3);
    EXPECT_EQ(Input::GetKeyPressCount(Key::Unknown), 0u);
}

TEST_F(InputTest, LosingFocusReleasesHeldKeys) {
    Frame({KeyEvent(SDL_KEYDOWN, SDLK_d)});
    // No SDL_KEYUP is sent here: the loss of focus alone lets the key go and raises its up flag,
    // as a real release would.
    Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_FALSE(Input::GetKey(Key::D));
    EXPECT_TRUE(Input::GetKeyUp(Key::D));
}

// A press that loses the window (focus taken away, the window minimized or hidden) never sees its
// release: it ends there, canceled, with the buttons let go, so the pointer's later moves drag nothing
// and the next press is a new touch.
TEST_F(InputTest, LosingTheWindowEndsThePressInProgress) {
    for (const SDL_WindowEventID event : kWindowLosses) {
        SCOPED_TRACE(static_cast<int>(event));
        Input::Reset();
        // Both buttons are held, but only the left one has a touch. The right one must be let go
        // as well, though no touch is there to cancel.
        Frame({Mouse(SDL_MOUSEBUTTONDOWN, 100, 500), Mouse(SDL_MOUSEBUTTONDOWN, 100, 500, SDL_BUTTON_RIGHT)});
        Frame({WindowEvent(event)});
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
        EXPECT_FALSE(Input::GetMouseButton(0));
        EXPECT_FALSE(Input::GetMouseButton(1));
        // The new frame drops the canceled touch. Were the left button still counted as held, this
        // move would show up as a drag.
        Frame({Mouse(SDL_MOUSEMOTION, 300, 500)});
        EXPECT_EQ(Input::TouchCount(), 0);
        Frame({Mouse(SDL_MOUSEBUTTONDOWN, 300, 500)});
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
        EXPECT_TRUE(Input::GetMouseButtonDown(0));
    }
}

// The same for a finger (multi-touch off): a finger whose lift was lost with the window kept every
// later press out. Its lift, should it still arrive, ends nothing more.
TEST_F(InputTest, LosingTheWindowEndsAFingerInProgress) {
    for (const SDL_WindowEventID event : kWindowLosses) {
        SCOPED_TRACE(static_cast<int>(event));
        Input::Reset();
        Frame({Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f)});
        Frame({WindowEvent(event)});
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
        EXPECT_FALSE(Input::GetMouseButton(0));
        Frame({Finger(SDL_FINGERUP, 4, 0.5f, 0.5f)});
        EXPECT_EQ(Input::TouchCount(), 0);
        EXPECT_FALSE(Input::GetMouseButtonUp(0)) << "the lift of a canceled touch is no release";
        // A different finger id matters here: if finger 4 still held the only touch, finger 5
        // would be ignored.
        Frame({Finger(SDL_FINGERDOWN, 5, 0.2f, 0.2f)});
        ASSERT_EQ(Input::TouchCount(), 1) << "the next finger is a new touch";
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
        EXPECT_TRUE(Input::GetMouseButtonDown(0));
    }
}

TEST_F(InputTest, KeyMapping) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    };
    // Escape and the back key (SDLK_AC_BACK) share one Key, so code that asks for Escape answers
    // both. A key without an entry, such as Caps Lock, becomes Unknown.
    const Case cases[] = {{SDLK_a, Key::A},         {SDLK_s, Key::S},          {SDLK_d, Key::D},
                          {SDLK_w, Key::W},         {SDLK_UP, Key::Up},        {SDLK_DOWN, Key::Down},
                          {SDLK_RIGHT, Key::Right}, {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
                          {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Return}, {SDLK_5, Key::Num5},
                          {SDLK_F12, Key::F12},     {SDLK_CAPSLOCK, Key::Unknown}};
    for (const Case& c : cases) EXPECT_EQ(Input::KeyFromSdl(c.sdl), c.key) << c.sdl;
    // Unknown is no key that can be held; otherwise all unmapped keys would share one state.
    Frame({KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK)});
    EXPECT_FALSE(Input::GetKey(Key::Unknown));
}

TEST_F(InputTest, GetTouchOutOfRangeThrows) {
    // Valid indices run from 0 to TouchCount() - 1, so with no touch even 0 throws.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 1, 1)});
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
    EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}

TEST_F(InputTest, ListenersSeeEveryEventUntilRemoved) {
    int seen = 0;
    int id = Input::AddEventListener([&](const SDL_Event& e) {
        if (e.type == SDL_TEXTINPUT) ++seen;
    });
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    Frame({text, text});
    EXPECT_EQ(seen, 2);
    // The listener holds a reference to the local counter, so it has to be removed before the test
    // returns.
    Input::RemoveEventListener(id);
    Frame({text});
    EXPECT_EQ(seen, 2);
}

// The application's event pump: events queued in SDL reach Input at the Input stage, and a quit request
// ends the runtime's loop.
TEST_F(InputTest, FrameHookPumpsSdlEventsAndQuitStopsTheRuntime) {
    // Only the event queue is needed; no window or video is started.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    {
        Runtime runtime;
        Input::InstallFrameHook(runtime);
        SDL_Event key = KeyEvent(SDL_KEYDOWN, SDLK_SPACE);
        ASSERT_EQ(SDL_PushEvent(&key), 1);
        bool seenInUpdate = false;
        // Late runs after the Input stage of the same frame, so it sees what the pump has just
        // read. The flag is written anew each frame, which is why it turns false in the second.
        runtime.AddFrameHook(FrameStage::Late, [&](float) { seenInUpdate = Input::GetKeyDown(Key::Space); });
        runtime.RunFrame(1.0f / 60);
        EXPECT_TRUE(seenInUpdate) << "the queued key reached the frame's later stages";
        runtime.RunFrame(1.0f / 60);
        EXPECT_FALSE(seenInUpdate) << "down only in the frame the key went down";
        EXPECT_TRUE(Input::GetKey(Key::Space));

        ASSERT_EQ(SDL_PushEvent(&key), 1);  // already held: no new press
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&quit), 1);
        // Pushing SDL_QUIT changes nothing yet; the request is noticed when the next frame pumps
        // the queue.
        EXPECT_FALSE(runtime.QuitRequested());
        runtime.RunFrame(1.0f / 60);
        EXPECT_TRUE(runtime.QuitRequested());
        EXPECT_TRUE(Input::QuitRequested());
        // Taken out while the runtime it was installed in still exists; the block ends the runtime
        // before SDL's events are shut down.
        Input::RemoveFrameHook();
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    // SDL_WasInit(0) gives the mask of all subsystems still running, so SDL is shut down fully
    // only when nobody else uses it.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

TEST_F(InputTest, WithoutSdlEventsThePumpDoesNothing) {
    // Holds only if no earlier test left the event subsystem running, which is why the pump test
    // shuts it down.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_EVENTS), 0u);
    Input::Update();
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace Engine
