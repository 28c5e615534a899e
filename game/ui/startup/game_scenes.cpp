/*
 * A plain forwarding list that registers the templates first, then the three scenes, and keeps no
 * state of its own.
 */
#include "game/ui/startup/game_scenes.h"

#include "game/ui/level_scene/level_scene.h"
#include "game/ui/menu/menu_scene.h"
#include "game/ui/startup/splash_scene.h"
#include "game/ui/ui_templates.h"

namespace Ruskel::GameScenes {

void Register() {
    RegisterUiTemplates();
    SplashScene::RegisterScene();
    MenuScene::RegisterScene();
    LevelScene::RegisterScene();
}

}  // namespace Ruskel::GameScenes
