/*
 * Builds a centred row of star images and switches each between a lit and an unlit sprite. Build
 * creates the images unlit, which agrees with the initial count of 0, and stores references to
 * them in row order; SetStars and Awake both go through Refresh, which picks the sprites from
 * stars_.
 */
#include "game/ui/widgets/star_layer.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {
namespace {

constexpr int kStarCount = 3;
constexpr Engine::Vec2 kStarSize{120, 120};

}  // namespace

void StarLayer::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &StarLayer::Build); }

void StarLayer::Build(Engine::Object& root) {
    // Three stars and the two gaps between them: 3 * 120 + 2 * 20 = 400 units wide, 120 high.
    Engine::Ui::RectOf(root).Place({0.5f, 0.5f}, {3 * kStarSize.x + 2 * 20, kStarSize.y});
    auto& row = root.AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(20);
    row.SetAlignment({0.5f, 0.5f});
    auto& layer = root.AddComponent<StarLayer>();
    layer.enabledStarSprite_ = UiStyle::IconSprite("icon_star");
    layer.disabledStarSprite_ = UiStyle::IconSprite("icon_star_empty");
    for (int i = 0; i < kStarCount; ++i) {
        Engine::Object& star = Engine::Ui::AddNode(root, "Star" + std::to_string(i), {0, 0}, kStarSize);
        auto& image = Engine::Ui::AddImage(star, layer.disabledStarSprite_);
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        layer.starImages_.emplace_back(&image);
    }
}

void StarLayer::SetStars(int stars) {
    if (stars == stars_) return;
    stars_ = stars;
    Refresh();
}

void StarLayer::Refresh() {
    // The index decides: with stars_ at 2, images 0 and 1 are lit and image 2 is not. An image
    // that no longer exists is skipped.
    for (std::size_t i = 0; i < starImages_.size(); ++i)
        if (Engine::UiImage* image = starImages_[i].Get())
            image->SetSprite(static_cast<int>(i) < stars_ ? enabledStarSprite_ : disabledStarSprite_);
}

}  // namespace Ruskel
