#pragma once
// The pieces the shop's rows share: the row's frame, a left icon, a title and a line of text, and the
// coloured action button on the right with its layers.
#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace Engine {
class Button;
class UiImage;
class UiText;
}  // namespace Engine

namespace Ruskel::ShopRowStyle {

// The width of a page of the shop and of its full-width rows.
inline constexpr float kRowWidth = 880;

Engine::Object& AddRow(Engine::Object& parent, std::string name, float height);
Engine::UiImage& AddIcon(Engine::Object& row, const Engine::Sprite& sprite, float size);
Engine::UiText& AddTitle(Engine::Object& row, float y);
Engine::UiText& AddLine(Engine::Object& row, float y);
// A green button face on the right of the row ("Action").
Engine::Object& AddAction(Engine::Object& row, float width, float height);
// A layer of the action button: a coin icon and a number ("Cost" text).
Engine::Object& AddCostLayer(Engine::Object& action, const char* name, Engine::UiText*& cost);
// A layer of the action button holding one label.
Engine::Object& AddLabelLayer(Engine::Object& action, const char* name, std::string label);

}  // namespace Ruskel::ShopRowStyle
