/*
 * Shows progress as a centred row of dots cloned from one hidden template dot. Build makes the
 * template and picks the two sprites; SetProgress first makes the missing dots and then sets the
 * sprite and visibility of each.
 */
#include "game/ui/widgets/dot_progress_bar.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {
namespace {

constexpr Engine::Vec2 kDotSize{44, 44};

}  // namespace

void DotProgressBar::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &DotProgressBar::Build); }

void DotProgressBar::Build(Engine::Object& root) {
    Engine::Ui::RectOf(root).Place({0.5f, 0.5f}, {600, 60});
    auto& row = root.AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(16);
    row.SetAlignment({0.5f, 0.5f});
    auto& bar = root.AddComponent<DotProgressBar>();
    bar.highlighed = UiStyle::UiSprite("dot_on");
    bar.normal = UiStyle::UiSprite("dot_off");
    Engine::Object& dot = Engine::Ui::AddNode(root, "Dot", {0, 0}, kDotSize);
    Engine::Ui::AddImage(dot, bar.normal).SetRaycastTarget(false);
    dot.SetActive(false);
    bar.dot = &dot;
}

void DotProgressBar::SetProgress(int value, int max) {
    Engine::Object* templateDot = dot.Get();
    // Without a template no dots are made, and a max at or below the current count adds none.
    while (templateDot != nullptr && static_cast<int>(list_.size()) < max) {
        Engine::Object* made = Engine::Object::Instantiate(*templateDot, "Dot" + std::to_string(list_.size()), &GetObject());
        list_.emplace_back(made);
    }
    for (std::size_t i = 0; i < list_.size(); ++i) {
        Engine::Object* d = list_[i].Get();
        if (d == nullptr) continue;
        int index = static_cast<int>(i);
        // With five dots made earlier, SetProgress(2, 3) lights dots 0 and 1, leaves dot 2 unlit
        // and hides dots 3 and 4.
        if (auto* image = d->GetComponent<Engine::UiImage>()) image->SetSprite(index < value ? highlighed : normal);
        d->SetActive(index < max);
    }
}

}  // namespace Ruskel
