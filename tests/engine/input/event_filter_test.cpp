/*
 * Checks that an event filter can take an event away from touches, buttons and listeners by
 * returning true. One filter lives through three stretches separated by Reset: active, still
 * active after Reset, and removed by the id it was added under. The call count runs across all
 * three, so it shows both that the filter outlives Reset and that it is silent once removed.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/input/input.h"

namespace Engine {
namespace {

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(InputEventFilter, AFilterThatTakesAnEventHidesItFromTouchesButtonsAndListeners) {
    Input::Reset();
    int listened = 0;
    Input::AddEventListener([&](const SDL_Event&) { ++listened; });
    int seen = 0;
    const int filter = Input::AddEventFilter([&](const SDL_Event& e) {
        ++seen;
        return e.type == SDL_MOUSEBUTTONDOWN && e.button.x < 100;  // takes presses on the left strip
    });
    Input::BeginFrame();
    Input::HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 50, 10));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(listened, 0);
    Input::HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 50, 10));  // the release of a press never seen changes nothing
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    Input::Reset();  // keeps the filter (its owner removes it)
    Input::BeginFrame();
    Input::HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 50, 10));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Input::HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 200, 10));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Two events before the Reset and two after it, taken or not: 2 + 2 = 4 calls.
    EXPECT_EQ(seen, 4);

    Input::RemoveEventFilter(filter);
    Input::Reset();
    Input::BeginFrame();
    Input::HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 50, 10));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(seen, 4);
    Input::Reset();
}

}  // namespace
}  // namespace Engine
