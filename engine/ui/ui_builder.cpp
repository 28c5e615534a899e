/*
 * Builds user-interface nodes in code: each helper creates an object or adds a component, applies
 * the usual settings and returns the result for further changes. Nodes get their rect through
 * RectOf, which reuses an existing RectTransform, so calling it repeatedly on a node is harmless.
 */
#include "engine/ui/ui_builder.h"

namespace Engine::Ui {

void RegisterTemplate(std::string path, std::function<void(Object&)> build) {
    Prefabs::Register(std::move(path), [build = std::move(build)](Object& root) {
        // The root fills its parent before build runs, so build can still replace that placement.
        RectOf(root).Stretch();
        if (build) build(root);
    });
}

Object* Instantiate(std::string_view path, Object* parent) { return Prefabs::Instantiate(path, parent); }

Object& CreateCanvas(std::string name, int sortOrder) {
    Object* o = Object::Create(std::move(name));
    o->AddComponent<RectTransform>();
    o->AddComponent<Canvas>().SetSortOrder(sortOrder);
    return *o;
}

RectTransform& RectOf(Object& node) {
    if (auto* rt = node.GetComponent<RectTransform>()) return *rt;
    return node.AddComponent<RectTransform>();
}

Object& AddNode(Object& parent, std::string name) {
    Object* o = Object::Create(std::move(name), &parent);
    RectOf(*o).Stretch();
    return *o;
}

Object& AddNode(Object& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 offset) {
    Object* o = Object::Create(std::move(name), &parent);
    // The anchor also becomes the pivot: (1, 0) pins the node's top-right corner to the parent's,
    // and an offset of (-20, 20) then moves it inwards.
    RectOf(*o).Place(anchor, size, offset);
    return *o;
}

Object& AddStretched(Object& parent, std::string name, float left, float top, float right, float bottom) {
    Object* o = Object::Create(std::move(name), &parent);
    RectOf(*o).Stretch(left, top, right, bottom);
    return *o;
}

UiImage& AddImage(Object& node, Sprite sprite, Color color) {
    auto& image = node.AddComponent<UiImage>(std::move(sprite));
    image.SetColor(color);
    return image;
}

UiImage& AddImage(Object& node, Color color) {
    auto& image = node.AddComponent<UiImage>();
    image.SetColor(color);
    return image;
}

UiText& AddText(Object& node, std::string text, float fontSize, Color color, TextAlignment alignment) {
    auto& t = node.AddComponent<UiText>(std::move(text));
    t.SetFontSize(fontSize);
    t.SetColor(color);
    t.SetAlignment(alignment);
    // A label laid over a button would otherwise be a raycast target itself.
    t.SetRaycastTarget(false);
    return t;
}

Button& AddButton(Object& node, std::function<void()> onClick) {
    // A node with no Graphic gets a fully transparent image, while an existing Graphic is left as
    // it is.
    if (node.GetComponent<Graphic>() == nullptr) AddImage(node, Color::Clear());
    auto& b = node.AddComponent<Button>();
    if (onClick) b.AddListener(std::move(onClick));
    return b;
}

}  // namespace Engine::Ui
