#pragma once
// The splash scene's root component: it runs the game's start-up when the scene is created.
//
//   1. the native plugin host; 2. the tracking-authorisation question (its answer is not used);
//   3. every service, built, started and registered (ServiceUtils); 4. a pause of 3000 ms;
//   5.-6. the cover fades in over 0.3 s, "MenuScene" loads, its level map turns to the page of the last
//   unlocked level, and the cover fades out over 0.3 s.
//
// A fault anywhere in the start-up is written to the engine log as its message and its stack trace; the
// splash then shows a short error text (and the cover, if it was up, is taken down so that the text is
// seen), and the options' fault callback runs (the program's test option exits non-zero there).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tasks/task.h"
#include "game/ui/startup/service_platform.h"

namespace Engine {
class Object;
class UiText;
}

namespace Ruskel {

class SplashScene : public Engine::Component {
public:
    static constexpr std::string_view SceneName = "SplashScene";
    static constexpr std::string_view MenuSceneName = "MenuScene";
    static constexpr std::int64_t PauseMs = 3000;
    static constexpr float FadeSeconds = 0.3f;
    static constexpr int TargetFrameRate = 60;
    static constexpr std::string_view ErrorMessage = "The game could not start.";

    struct Options {
        // The pause after the services have started (a development option may shorten it).
        std::int64_t pauseMs = PauseMs;
        // What the composition root takes from the platform.
        ServicePlatform platform;
        // Runs once when the start-up fails, with the fault's message.
        std::function<void(const std::string&)> onFault;
        // Runs once when the menu is fully shown (the cover has gone).
        std::function<void()> onMenuShown;
    };

    // The splash's pictures and texts on a canvas (the error line hidden); answers the error line.
    static Engine::UiText& BuildViews(Engine::Object& canvas);

    // The options of the next start-up (kept until changed).
    static void Configure(Options options);
    // Registers the scene "SplashScene" with the current runtime's scene manager.
    static void RegisterScene();
    // Builds the splash's objects under a new root (the scene's builder).
    static void BuildScene();

    // Layout: the line that shows the error text (hidden until then).
    Engine::UiText* errorLabel = nullptr;

    // The error text shown, empty while the start-up has not failed.
    const std::string& ErrorText() const { return errorText_; }
    // The start-up task (valid once the component has woken).
    const Engine::Task<>& StartUpTask() const { return startUp_; }

protected:
    void Awake() override;

private:
    static Engine::Task<> StartUp(Engine::Ref<SplashScene> self, Options options);
    static Engine::Task<> ShowMenu();
    static void ReportFault(Engine::Ref<SplashScene> self, const Options& options, const std::string& message,
                            const std::string& trace);
    void ShowError();
    // A splash without the start-up, showing only the error (when the splash itself is already gone).
    static void BuildErrorScreen();

    std::string errorText_;
    Engine::Task<> startUp_;
};

}  // namespace Ruskel
