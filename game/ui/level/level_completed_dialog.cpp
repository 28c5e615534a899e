/*
 * Shows the result of a finished level: its number, its stars, a chest offer and a way onward.
 * Build assembles the view tree and fills the references that the base class and the handlers use.
 * SetLevel and creation both go through Refresh, which derives the title and stars from level_.
 * Next and close leave through Hide with different results, while the chest button starts an ad
 * and keeps the dialog open.
 */
#include "game/ui/level/level_completed_dialog.h"

#include <string>

#include "engine/core/bind_weak.h"
#include "engine/core/prefabs.h"
#include "engine/ui/ui_builder.h"
#include "game/services/ads_manager.h"
#include "game/services/level_manager.h"
#include "game/ui/level/chest_offer.h"
#include "game/ui/service_lookup.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {
namespace {

constexpr Engine::Vec2 kFrameSize{900, 1000};
constexpr Engine::Vec2 kButtonSize{460, 160};
constexpr Engine::Vec2 kStarsOffset{0, 190};

}  // namespace

void LevelCompletedDialog::RegisterTemplate() {
    Engine::Ui::RegisterTemplate(kTemplatePath, &LevelCompletedDialog::Build);
}

void LevelCompletedDialog::Build(Engine::Object& root) {
    auto& dialog = root.AddComponent<LevelCompletedDialog>();
    DialogFadeBackground& fade = DialogFadeBackground::Build(root);
    Engine::Object& layer = Engine::Ui::AddNode(root, "Layer", {0.5f, 0.5f}, kFrameSize);
    // Placeholder title, replaced by Refresh.
    DialogBackground& frame = DialogBackground::Build(layer, "LEVEL 1");
    // The star layer is a template of its own and must be registered before it is instantiated
    // below.
    if (!Engine::Prefabs::Has(StarLayer::kTemplatePath)) StarLayer::RegisterTemplate();
    StarLayer* stars = Engine::Ui::Instantiate<StarLayer>(StarLayer::kTemplatePath, &layer);
    Engine::RectTransform& starsRect = Engine::Ui::RectOf(stars->GetObject());
    // Enlarges the stars to 1.4 times their template size, so a width of 100 becomes 140.
    starsRect.Place({0.5f, 0}, starsRect.SizeDelta() * 1.4f, kStarsOffset);
    Engine::Ui::AddText(Engine::Ui::AddNode(layer, "Message", {0.5f, 0.36f}, {760, 100}), "COMPLETED!",
                        UiStyle::kTitleSize, UiStyle::kInk);
    Engine::Object& chest =
        ChestOffer::Build(layer, {0.5f, 0.6f}, Engine::BindWeak(&dialog, &LevelCompletedDialog::OnChestButtonPressed));
    Engine::Object& next = Engine::Ui::AddNode(layer, "Next", {0.5f, 0.86f}, kButtonSize);
    UiStyle::AddLabelButton(next, UiStyle::ButtonColour::Green, "Next")
        .AddListener(Engine::BindWeak(&dialog, &LevelCompletedDialog::OnNextButtonPressed));

    // The base class reads these three for its callbacks and animation; without dialogLayer_ the
    // dialog would open and close with no animation.
    dialog.fadeBackground_ = &fade;
    dialog.background_ = &frame;
    dialog.dialogLayer_ = layer.GetComponent<Engine::RectTransform>();
    dialog.starLayer_ = stars;
    dialog.chestLayer_ = &chest;
}

LevelCompletedDialog* LevelCompletedDialog::Show(Engine::Canvas& canvas) {
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    LevelCompletedDialog* dialog = ShowTemplate<LevelCompletedDialog>(canvas, kTemplatePath);
    // Set after instantiation, so canvas_ is not yet available to code that runs during creation,
    // such as OnCreated.
    if (dialog != nullptr) dialog->canvas_ = &canvas;
    return dialog;
}

void LevelCompletedDialog::InitializeServices() {
    adsManager_ = Ovra::ServiceOrNull<IAdsManager>();
    // Null when absent: the stars then read 0 (see Refresh).
    levelManager_ = TryResolve<ILevelManager>();
}

void LevelCompletedDialog::OnCreated() { Refresh(); }

// The level is zero-based: SetLevel(4) shows "LEVEL 5". An unchanged value returns early and
// leaves stars set through SetStars as they are.
void LevelCompletedDialog::SetLevel(int level) {
    if (level == level_) return;
    level_ = level;
    // Refresh needs levelManager_, so the services are resolved here in case Awake has not done it
    // yet.
    EnsureInitialized();
    Refresh();
}

void LevelCompletedDialog::Refresh() {
    if (DialogBackground* frame = background_.Get()) frame->SetTitleText("LEVEL " + std::to_string(level_ + 1));
    if (StarLayer* stars = starLayer_.Get())
        stars->SetStars(levelManager_ ? levelManager_->GetLevelInfo(level_)->Stars() : 0);
}

int LevelCompletedDialog::Stars() const {
    StarLayer* stars = starLayer_.Get();
    return stars != nullptr ? stars->Stars() : 0;
}

// Overrides the displayed stars without storing them; the next Refresh replaces the value with the
// level manager's, or 0.
void LevelCompletedDialog::SetStars(int stars) {
    if (StarLayer* layer = starLayer_.Get()) layer->SetStars(stars);
}

// Turns false once a watched ad has hidden the chest layer.
bool LevelCompletedDialog::IsChestOffered() const {
    Engine::Object* layer = chestLayer_.Get();
    return layer != nullptr && layer->ActiveSelf();
}

// The guard comes first, so a press during the opening or closing makes no sound and logs no
// click.
void LevelCompletedDialog::OnNextButtonPressed() {
    if (!IsActive()) return;
    PlayTap();
    LogClick("next");
    Hide(Result::NextLevel);
}

void LevelCompletedDialog::OnCloseRequested() {
    if (!IsActive()) return;
    PlayTap();
    LogClick("close");
    Hide(Result::GoToMenu);
}

void LevelCompletedDialog::OnChestButtonPressed() {
    if (!IsActive()) return;
    PlayTap();
    LogClick("chest");
    // The dialog stays active while the ad is requested; the ad step holds it weakly as the
    // reward's owner.
    if (Engine::Canvas* canvas = canvas_.Get()) ChestOffer::Offer(*canvas, *this, adsManager_, chestLayer_);
}

void LevelCompletedDialog::Hide(Result result) {
    LevelCompletedDialog* dialog = this;
    // The raw pointer is valid inside the callback: Close runs it after checking that the dialog
    // still exists, and destruction waits for the end of the frame.
    Close([dialog, result] {
        // Called through a copy, so a handler that reassigns DidHideCallback does not destroy the
        // function it is running in.
        std::function<void(Result)> callback = dialog->DidHideCallback;
        if (callback) callback(result);
    });
}

}  // namespace Ruskel
