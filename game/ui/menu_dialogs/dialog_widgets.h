#pragma once
// The two widgets the menu dialogs build beyond the shared style: a progress bar (a slider that takes
// no touches) and a multi-line text box.
#include <string>

namespace Engine {
class InputField;
class Object;
class Slider;
}  // namespace Engine

namespace Ruskel::DialogWidgets {

// A bar track with a gold fill on the node; the value runs from 0 to 1.
Engine::Slider& AddProgressBar(Engine::Object& node);
// A text box filling the node, with a grey placeholder until something is typed.
Engine::InputField& AddTextBox(Engine::Object& node, std::string placeholder, float fontSize);

}  // namespace Ruskel::DialogWidgets
