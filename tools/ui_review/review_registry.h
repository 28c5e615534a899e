#pragma once
// The screens the review program renders. Adding a screen is one line in a review_*.cpp file:
//
//   RUSKEL_REVIEW_SCREEN("info_dialog", [](ReviewContext& c) { InfoDialog::Show(c.canvas)->SetContent("Hi"); });
//
// The builder runs on a fresh runtime with a scene canvas ("Canvas"), the fake services (their values
// can be set through c.services) and every UI template registered; after it the program lets the
// screen settle (opening animations) for `settleSeconds` of virtual time and writes <name>.png.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "tests/support/game/screen_fakes.h"

namespace Ruskel::Review {

struct ReviewContext {
    Engine::Canvas& canvas;
    Testing::ScreenServices& services;
    // Runs frames of virtual time (for screens that are shown half-way through something).
    std::function<void(double seconds)> advance;
};

struct ReviewScreen {
    std::string name;
    std::function<void(ReviewContext&)> build;
    double settleSeconds = 0.6;
};

std::vector<ReviewScreen>& Screens();

struct Registrar {
    Registrar(std::string name, std::function<void(ReviewContext&)> build, double settleSeconds = 0.6) {
        Screens().push_back({std::move(name), std::move(build), settleSeconds});
    }
};

}  // namespace Ruskel::Review

#define RUSKEL_REVIEW_CONCAT2(a, b) a##b
#define RUSKEL_REVIEW_CONCAT(a, b) RUSKEL_REVIEW_CONCAT2(a, b)
#define RUSKEL_REVIEW_SCREEN(...) \
    static const ::Ruskel::Review::Registrar RUSKEL_REVIEW_CONCAT(review_registrar_, __LINE__){__VA_ARGS__}
