#pragma once
// Registers every user-interface template of the game by its resource path ("Prefabs/UI/...",
// "Prefabs/Dialogs/..."). The composition root calls it once before the first screen; calling it again
// replaces the templates with the same ones. Each screen family adds its registrations here.
namespace Ruskel {

void RegisterUiTemplates();

}  // namespace Ruskel
