#pragma once
// Small helpers for user-interface templates: a node, a canvas, an image, a text, a button, each one
// call, so a template reads as a short list of what is on the screen.
//
//   Ui::RegisterTemplate("Prefabs/UI/InfoDialog", &InfoDialog::Build);
//   Object& ok = Ui::AddNode(root, "Ok", {0.5f, 0.8f}, {400, 140});
//   Ui::AddImage(ok, okSprite).SetBorder({32, 32, 32, 32});
//   Ui::AddText(Ui::AddNode(ok, "Label"), "OK", 60, Color::White());
//   Ui::AddButton(ok, [&dialog] { dialog.OnOkButtonPressed(); });
//
// Templates are prefabs (engine/core/prefabs.h) registered by resource path ("Prefabs/UI/...",
// "Prefabs/Dialogs/..."): RegisterTemplate gives the root a RectTransform that fills its parent before
// the builder runs; Instantiate places the new root under a parent (a canvas) with its local values.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefabs.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Engine::Ui {

void RegisterTemplate(std::string path, std::function<void(Object&)> build);
// The new root (nullptr, logged, for an unknown path).
Object* Instantiate(std::string_view path, Object* parent = nullptr);
template <class T>
T* Instantiate(std::string_view path, Object* parent = nullptr) {
    Object* o = Instantiate(path, parent);
    return o != nullptr ? o->GetComponent<T>() : nullptr;
}

// A root canvas object with its RectTransform.
Object& CreateCanvas(std::string name, int sortOrder = 0);
// The RectTransform of a node (added when missing).
RectTransform& RectOf(Object& node);
// A child node that fills its parent.
Object& AddNode(Object& parent, std::string name);
// A child node of fixed size whose pivot sits at `anchor` of the parent (fractions, y down) plus offset.
Object& AddNode(Object& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 offset = {});
// A child node stretched over its parent with insets (left, top, right, bottom).
Object& AddStretched(Object& parent, std::string name, float left, float top, float right, float bottom);

UiImage& AddImage(Object& node, Sprite sprite, Color color = Color::White());
UiImage& AddImage(Object& node, Color color);
UiText& AddText(Object& node, std::string text, float fontSize, Color color = Color::White(),
                TextAlignment alignment = TextAlignment::Center);
// A button on the node; the node needs a graphic to be hit (a transparent image is made when it has none).
Button& AddButton(Object& node, std::function<void()> onClick = {});

}  // namespace Engine::Ui
