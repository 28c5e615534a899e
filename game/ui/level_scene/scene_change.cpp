/*
 * Runs each scene change as one coroutine: cover, optional ad, load, uncover. A failed ad or scene
 * load is caught and logged, and the load helpers report it as false, so the flow still reaches
 * the fade-out. OpenLevel uses that result to fall back to the menu, while OpenMenu has nothing
 * further to fall back to and ignores it.
 */
#include "game/ui/level_scene/scene_change.h"

#include <exception>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_manager.h"
#include "engine/log/log.h"
#include "framework/scene_loader.h"
#include "game/services/ads_manager.h"
#include "game/ui/dialogs/transition_layer.h"
#include "game/ui/level_scene/level_scene.h"
#include "game/ui/level_scene/menu_scene_entry.h"
#include "game/ui/service_lookup.h"

namespace Ruskel {
namespace {

// Rethrows the stored exception to learn its type: a std::exception gives its what() text,
// anything else a fixed one. The pointer must not be null, so callers test it first.
std::string Describe(const std::exception_ptr& fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown fault";
    }
}

Engine::Task<> ShowInterstitial() {
    std::shared_ptr<IAdsManager> ads = Ovra::ServiceOrNull<IAdsManager>();
    std::exception_ptr fault;
    // The try block covers both making the request and awaiting it, so a fault from either is kept
    // and logged below instead of ending the scene change.
    try {
        co_await ads->ShowInterstitialAd();
    } catch (...) {
        fault = std::current_exception();
    }
    if (fault) Engine::Log::Error("The interstitial ad failed; the scene change goes on: " + Describe(fault));
}

// IMenuSceneEntry is not a Component, so every component found is cross-cast with dynamic_cast.
// The first match wins; null means that none implements it.
IMenuSceneEntry* FindMenuEntry() {
    for (Engine::Component* c : Engine::SceneManager::FindObjectsOfType<Engine::Component>())
        if (auto* entry = dynamic_cast<IMenuSceneEntry*>(c)) return entry;
    return nullptr;
}

// Loads the menu and tells it the level; false (logged) when it cannot be loaded.
Engine::Task<bool> LoadMenu(int currentLevel) {
    // Without a scene loader there is no menu to go to: the scene change is refused, logged.
    std::shared_ptr<Ovra::ISceneLoader> loader = TryResolve<Ovra::ISceneLoader>();
    if (!loader) {
        Engine::Log::Error("The menu cannot be opened: no scene loader");
        co_return false;
    }
    std::exception_ptr fault;
    try {
        co_await loader->LoadSceneAsync(SceneChange::kMenuSceneName);
    } catch (...) {
        fault = std::current_exception();
    }
    if (fault) {
        Engine::Log::Error("The menu cannot be opened: " + Describe(fault));
        co_return false;
    }
    // A loaded menu without an entry component still counts as opened; only the level is not
    // passed on.
    if (IMenuSceneEntry* menu = FindMenuEntry()) menu->SetCurrentLevel(currentLevel);
    co_return true;
}

// Loads the level scene and starts the level; false (logged) when there is no level scene to start.
Engine::Task<bool> LoadLevel(int level, bool useShield) {
    std::shared_ptr<Ovra::ISceneLoader> loader = TryResolve<Ovra::ISceneLoader>();
    if (!loader) {
        Engine::Log::Error("The level cannot be opened: no scene loader");
        co_return false;
    }
    LevelScene* scene = nullptr;
    std::exception_ptr fault;
    try {
        scene = co_await loader->LoadScene<LevelScene>(SceneChange::kLevelSceneName);
    } catch (...) {
        fault = std::current_exception();
    }
    if (fault) {
        Engine::Log::Error("The level scene cannot be loaded: " + Describe(fault));
        co_return false;
    }
    // A load can finish without a fault and still yield no component, so null is a separate
    // failure.
    if (scene == nullptr) {
        Engine::Log::Error("The level scene has no LevelScene component");
        co_return false;
    }
    scene->LoadLevel(level);
    if (useShield) scene->UseShield();
    co_return true;
}

}  // namespace

Engine::Task<> SceneChange::OpenLevel(int level, bool useShield, bool showInterstitial) {
    co_await TransitionLayer::Instance().FadeIn(kFadeSeconds);
    if (showInterstitial) co_await ShowInterstitial();
    const bool loaded = co_await LoadLevel(level, useShield);
    // The menu receives the level that failed to open, so its map turns to that level's page. The
    // result is dropped because the cover must lift either way.
    if (!loaded) co_await LoadMenu(level);
    co_await TransitionLayer::Instance().FadeOut(kFadeSeconds);
}

Engine::Task<> SceneChange::OpenMenu(int currentLevel, bool showInterstitial) {
    co_await TransitionLayer::Instance().FadeIn(kFadeSeconds);
    if (showInterstitial) co_await ShowInterstitial();
    co_await LoadMenu(currentLevel);
    co_await TransitionLayer::Instance().FadeOut(kFadeSeconds);
}

}  // namespace Ruskel
