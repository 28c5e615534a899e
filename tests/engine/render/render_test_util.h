#pragma once
// Shared set-up of the render tests: a runtime, a small headless display and a main camera.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/render/render_context.h"
#include "tests/support/temp_dir.h"

namespace Engine::Testing {

inline constexpr Color32 kRed{255, 0, 0, 255};
inline constexpr Color32 kGreen{0, 255, 0, 255};
inline constexpr Color32 kBlue{0, 0, 255, 255};
inline constexpr Color32 kWhite{255, 255, 255, 255};
inline constexpr Color32 kBlack{0, 0, 0, 255};

// Channels within `tolerance` of each other (alpha ignored: the output is opaque).
inline ::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 2) {
    auto diff = [](std::uint8_t a, std::uint8_t b) { return std::abs(int(a) - int(b)); };
    if (diff(actual.r, expected.r) <= tolerance && diff(actual.g, expected.g) <= tolerance &&
        diff(actual.b, expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", "
                                         << int(actual.b) << ") is not near (" << int(expected.r) << ", "
                                         << int(expected.g) << ", " << int(expected.b) << ")";
}

// A picture whose halves have different colours: left/right, or top/bottom when `vertical`.
inline std::shared_ptr<Image> TwoColourImage(int w, int h, Color32 first, Color32 second, bool vertical = false) {
    auto image = Image::Create(w, h, first);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (vertical ? y >= h / 2 : x >= w / 2) image->SetPixel(x, y, second);
    return image;
}

// A fresh folder under the system's temporary folder, removed with the object.
using TempFolder = Engine::Testing::TempDir;

// Runtime + headless display of 100 x 100 pixels + a camera at the origin with orthographic size 5:
// ten pixels per world unit, world (0, 0) at pixel (50, 50), world +y up the picture.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime = std::make_unique<Runtime>();
        display = std::make_unique<Display>(DisplayOptions{.width = width, .height = height, .headless = true});
        Object* cam = Object::Create("Camera");
        cam->GetTransform().SetPosition({0, 0, -10});
        camera = &cam->AddComponent<Camera>();
        camera->SetOrthographicSize(5);
        camera->SetBackgroundColor(Color::Black());
    }
    void TearDown() override {
        display.reset();
        runtime.reset();
    }
    // One frame through the runtime (its Render stage draws).
    void Frame(float dt = 1.0f / 60) { runtime->RunFrame(dt); }
    Color32 Pixel(int x, int y) const { return display->ReadPixel(x, y); }
    // The pixel under a world point.
    Color32 PixelAt(Vec2 world) const {
        Vec2 s = camera->WorldToScreen({world.x, world.y, 0});
        return display->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // Pixels differing from the background.
    int CountNonBackground() const {
        auto frame = display->Capture();
        int n = 0;
        for (int y = 0; y < frame->Height(); ++y)
            for (int x = 0; x < frame->Width(); ++x)
                if (!Near(frame->PixelAt(x, y), kBlack, 0)) ++n;
        return n;
    }

    int width = 100, height = 100;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Display> display;
    Camera* camera = nullptr;
};

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace Engine::Testing
