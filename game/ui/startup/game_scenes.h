#pragma once
// Registers the game's scenes ("SplashScene", "MenuScene", "LevelScene") with the current runtime's
// scene manager and the templates of every screen they open (RegisterUiTemplates).
namespace Ruskel::GameScenes {

void Register();

}  // namespace Ruskel::GameScenes
