/*
 * Puts a dimmed, full-screen image with a waiting label over a canvas. Show registers the template
 * if it is not known yet, instantiates it and hands back the component, and Hide ends the block by
 * destroying the object.
 */
#include "game/ui/dialogs/block_dialog.h"

#include <stdexcept>

#include "engine/core/prefabs.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {

void BlockDialog::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &BlockDialog::Build); }

void BlockDialog::Build(Engine::Object& root) {
    Engine::Ui::RectOf(root).Stretch(-UiStyle::kPastTheWindow, -UiStyle::kPastTheWindow, -UiStyle::kPastTheWindow,
                                      -UiStyle::kPastTheWindow);
    Engine::Ui::AddImage(root, Engine::Color{0, 0, 0, 0.35f});  // a raycast target over the whole screen
    auto& label = Engine::Ui::AddText(Engine::Ui::AddNode(root, "Label", {0.5f, 0.5f}, {900, 120}), "Please wait...",
                                      UiStyle::kBodySize, UiStyle::kLight);
    label.SetBold(true);
    root.AddComponent<BlockDialog>();
}

BlockDialog& BlockDialog::Show(Engine::Canvas& canvas) {
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    auto* blocker = Engine::Ui::Instantiate<BlockDialog>(kTemplatePath, &canvas.GetObject());
    // Show answers a reference, so a template without the component can only end in an exception.
    if (blocker == nullptr) throw std::runtime_error("The blocker's template has no BlockDialog");
    return *blocker;
}

// The reference from Show is used up after this; the next block needs a new Show.
void BlockDialog::Hide() { Engine::Object::Destroy(&GetObject()); }

}  // namespace Ruskel
