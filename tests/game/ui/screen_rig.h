#pragma once
// The rig of the screen tests: the harness, the fake services and a scene canvas named "Canvas".
#include "engine/ui/ui_builder.h"
#include "tests/support/game/screen_fakes.h"
#include "tests/support/ui/screen_harness.h"

namespace Ruskel::Testing {

struct ScreenRig {
    explicit ScreenRig(Engine::Testing::ScreenHarnessOptions options = {}) : harness(options) {}

    Engine::Testing::ScreenHarness harness;
    ScreenServices services;
    Engine::Object& canvasObject = Engine::Ui::CreateCanvas("Canvas");
    Engine::Canvas& canvas = *canvasObject.GetComponent<Engine::Canvas>();
};

}  // namespace Ruskel::Testing
