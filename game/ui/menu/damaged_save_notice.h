#pragma once
// The notice a player gets when the saved progress could not be read at start-up and a new game was
// started: once per run, on the menu, naming where the unreadable file was kept.
#include <string>

namespace Engine {
class Canvas;
}

namespace Ruskel::DamagedSaveNotice {

// The notice's text for a file kept at `keptAt`.
std::string Text(const std::string& keptAt);
// Shows the notice on `canvas` when this run's data service set a damaged file aside and the notice was
// not shown yet; otherwise does nothing.
void ShowOnce(Engine::Canvas& canvas);

}  // namespace Ruskel::DamagedSaveNotice
