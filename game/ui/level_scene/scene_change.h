#pragma once
// The scene changes of the level screens, each wrapped in the transition layer:
//
//   Ovra::Utils::NoAwait([] { return SceneChange::OpenLevel(level, false, interstitial); });
//
// 1. The cover fades in over 0.3 s.
// 2. When `showInterstitial`: an interstitial ad is awaited; its answer is not consulted, and a request
//    that faults counts as a refused ad (logged): the change goes on.
// 3. The scene is loaded ("LevelScene" or "MenuScene") and its root component configured (the level
//    loaded, the shield switched on / the menu told the level that was left). A level scene that cannot
//    be loaded, or yields no LevelScene, is logged and the menu is opened instead; a menu that cannot be
//    loaded is logged and the screen stays as the load left it.
// 4. The cover fades out over 0.3 s, on every path above.
// A flow whose fade is replaced by another scene change stops there (the transition layer's rule).
// The flows take what they need by value and never touch the screen that started them, which the scene
// load destroys.
#include "engine/tasks/task.h"

namespace Ruskel {

struct SceneChange {
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr const char* kLevelSceneName = "LevelScene";
    static constexpr const char* kMenuSceneName = "MenuScene";

    static Engine::Task<> OpenLevel(int level, bool useShield, bool showInterstitial);
    // `currentLevel`: the level the menu's map turns to.
    static Engine::Task<> OpenMenu(int currentLevel, bool showInterstitial);
};

}  // namespace Ruskel
