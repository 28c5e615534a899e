/*
 * Draws the splash and drives the start-up from its Awake. StartUp is a coroutine that brings up
 * the services, waits out the pause and then lets ShowMenu change scenes under the cover. An
 * exception from either phase is recorded and handed once to ReportFault, which logs it and shows
 * the error line. Loading the menu can destroy the splash while StartUp is still running, so the
 * coroutines are static and reach the component only through a Ref.
 */
#include "game/ui/startup/splash_scene.h"

#include <exception>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/log/stack_trace.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_text.h"
#include "game/ui/style/ui_style.h"
#include "engine/tasks/delay.h"
#include "framework/native/platform.h"
#include "framework/native/plugin_manager.h"
#include "framework/scene_loader.h"
#include "framework/service_locator.h"
#include "framework/utils.h"
#include "game/services/level_manager.h"
#include "game/ui/menu/menu_scene.h"
#include "game/ui/startup/service_utils.h"
#include "game/ui/dialogs/transition_layer.h"

namespace Ruskel {
namespace {

// A function-local static, built with the default options on first use, so a start-up without
// Configure still has valid ones.
SplashScene::Options& ConfiguredOptions() {
    static SplashScene::Options options;
    return options;
}

// The message can only be reached by throwing the fault again, so it must not be null. Something
// thrown that is not a std::exception, such as an int, answers "Unknown exception".
std::string MessageOf(const std::exception_ptr& fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace

// Replaces the whole set of options. A start-up already under way keeps the copy it took in Awake.
void SplashScene::Configure(Options options) { ConfiguredOptions() = std::move(options); }

void SplashScene::RegisterScene() {
    Engine::Runtime::Current().Scenes().RegisterScene(std::string(SceneName), [] { BuildScene(); });
}

namespace {
// Set while the error screen is built: its SplashScene shows the error and starts nothing.
bool g_errorScreen = false;
}  // namespace

Engine::UiText& SplashScene::BuildViews(Engine::Object& canvas) {
    using namespace Engine;
    Ui::AddImage(Ui::AddNode(canvas, "Background"), UiStyle::kCover);
    auto& title = Ui::AddText(Ui::AddNode(canvas, "Title", {0.5f, 0.40f}, {900, 220}), "Quorvane", 150, UiStyle::kGold);
    title.SetBold(true);
    Ui::AddText(Ui::AddNode(canvas, "Subtitle", {0.5f, 0.50f}, {900, 100}), "a maze dash", UiStyle::kBodySize,
                UiStyle::kLight);
    auto& hero = Ui::AddImage(Ui::AddNode(canvas, "Hero", {0.5f, 0.26f}, {260, 260}),
                              Engine::Sprite::Load("Images/Characters/rabbit"));
    hero.SetPreserveAspect(true);
    Object& error = Ui::AddNode(canvas, "Error", {0.5f, 0.70f}, {960, 200});
    auto& text = Ui::AddText(error, "", UiStyle::kBodySize, Color{1, 0.45f, 0.4f, 1});
    text.SetWrap(true);
    // The node is hidden, not just left with an empty text; ShowError has to switch it on again
    // through the label's object.
    error.SetActive(false);
    return text;
}

void SplashScene::BuildScene() {
    Engine::Object& canvas = Engine::Ui::CreateCanvas("Canvas");
    Engine::UiText& error = BuildViews(canvas);
    // The label is assigned after AddComponent returns, so Awake must not count on having it.
    canvas.AddComponent<SplashScene>().errorLabel = &error;
}

void SplashScene::BuildErrorScreen() {
    // Awake reads this flag, so it has to run before BuildScene returns. Without the flag the new
    // splash would begin a second start-up.
    g_errorScreen = true;
    BuildScene();
    g_errorScreen = false;
}

void SplashScene::ShowError() {
    // Without a label nothing is drawn, but ErrorText still answers the text that was set.
    if (errorLabel == nullptr) return;
    errorLabel->SetText(errorText_);
    errorLabel->GetObject().SetActive(true);
}

void SplashScene::Awake() {
    if (g_errorScreen) return;
    Engine::Log::Debug("SplashScene: Awake");
    Engine::Input::SetMultiTouchEnabled(false);
    Engine::Runtime::Current().SetTargetFrameRate(TargetFrameRate);
    // A copy, so a later Configure cannot change the options under the running start-up.
    const Options options = ConfiguredOptions();
    Engine::Ref<SplashScene> self(this);
    startUp_ = StartUp(self, options);
    // Awake is no coroutine and cannot await, so the task is handed on here; startUp_ keeps it for
    // StartUpTask.
    Ovra::Utils::NoAwait([task = startUp_] { return task; });
}

// Both parameters are taken by value so that they live in the coroutine's frame, whatever becomes
// of the splash or of the caller's options.
Engine::Task<> SplashScene::StartUp(Engine::Ref<SplashScene> self, Options options) {
    // Steps 1 to 4: a fault here ends the start-up; it is reported below instead of leaving the splash
    // up without a word.
    std::exception_ptr fault;
    std::string trace;
    // Declared outside the try so that the handler can still ask the task for its trace.
    Engine::Task<> services;
    try {
        Ovra::Internal::PluginManager::InitializePlugins();
        co_await Ovra::Platform::RequestTrackingAuthorization();
        services = ServiceUtils::Initialize(options.platform);
        co_await services;
        Engine::Log::Info("SplashScene: pause of " + std::to_string(options.pauseMs) + " ms");
        co_await Engine::Delay(options.pauseMs);
        Engine::Log::Info("SplashScene: pause over");
        Ovra::ServiceLocator::Resolve<Ovra::ISceneLoader>();
    } catch (...) {
        fault = std::current_exception();
        // The services' trace is used only if they caused the fault. If the plugins or the
        // tracking question threw, the task was never assigned, Valid() is false and the trace
        // stays empty.
        trace = services.Valid() && services.IsFaulted() ? services.FaultTrace() : std::string();
    }
    if (!fault) {
        // Steps 5 and 6, protected: the fades, the menu's load and its page.
        Engine::Task<> menu = ShowMenu();
        try {
            // The task has a name, instead of being awaited directly, because its FaultTrace is
            // read in the handler.
            co_await menu;
        } catch (...) {
            fault = std::current_exception();
            trace = menu.FaultTrace();
        }
    }
    if (fault) {
        if (trace.empty()) trace = Engine::CurrentStackTrace();
        ReportFault(self, options, MessageOf(fault), trace);
        co_return;
    }
    Engine::Log::Info("SplashScene: menu shown");
    if (options.onMenuShown) options.onMenuShown();
}

Engine::Task<> SplashScene::ShowMenu() {
    // Both services are resolved before the cover comes up, so a failure to resolve them leaves
    // the splash in view.
    auto sceneLoader = Ovra::ServiceLocator::Resolve<Ovra::ISceneLoader>();
    auto levelManager = Ovra::ServiceLocator::Resolve<ILevelManager>();
    co_await TransitionLayer::Instance().FadeIn(FadeSeconds);
    MenuScene* menu = co_await sceneLoader->LoadScene<MenuScene>(std::string(MenuSceneName));
    // Thrown so that it takes the same path as any other fault: StartUp catches it and reports
    // this text.
    if (menu == nullptr) throw std::runtime_error("The menu scene has no MenuScene component");
    // Turns a count into a zero-based index: with 5 levels unlocked the map goes to level index 4.
    menu->SetCurrentLevel(levelManager->UnlockedLevels() - 1);
    Engine::Log::Info("SplashScene: menu scene loaded");
    co_await TransitionLayer::Instance().FadeOut(FadeSeconds);
}

void SplashScene::ReportFault(Engine::Ref<SplashScene> self, const Options& options, const std::string& message,
                              const std::string& trace) {
    Engine::Log::Error(message);
    // The placeholder appears only if the stack trace taken in StartUp was empty as well.
    Engine::Log::Error(trace.empty() ? std::string("(no stack trace)") : trace);
    // The cover may be up (a fault while the menu loaded): take it down so the player sees the text.
    if (TransitionLayer* cover = TransitionLayer::Existing()) Ovra::Utils::NoAwait([cover] { return cover->FadeOut(0); });
    SplashScene* splash = self.Get();
    // The splash is gone if the fault came after the menu scene replaced it; an error-only splash
    // is built and then looked up, since the builder returns nothing.
    if (splash == nullptr) {
        BuildErrorScreen();
        splash = Engine::SceneManager::FindObjectOfType<SplashScene>();
    }
    if (splash != nullptr) {
        // The player sees the fixed text, while the fault's own message goes to the log and to
        // onFault.
        splash->errorText_ = std::string(ErrorMessage);
        splash->ShowError();
    }
    // Called last, so the error is already logged and on screen if the callback ends the program.
    if (options.onFault) options.onFault(message);
}

}  // namespace Ruskel
