/*
 * Builds the level-lost dialog as a template, shows instances of it on a canvas and turns its
 * button presses into a Result. Build wires the node tree to the component, and Show creates an
 * instance and hands it the canvas that the chest offer needs later. Replay and the frame's close
 * button both end in Hide, which reports through DidHideCallback once Close runs its completion.
 * The chest press leaves the dialog open.
 */
#include "game/ui/level/level_failed_dialog.h"

#include <string>

#include "engine/core/bind_weak.h"
#include "engine/core/prefabs.h"
#include "engine/ui/ui_builder.h"
#include "game/services/ads_manager.h"
#include "game/ui/level/chest_offer.h"
#include "game/ui/service_lookup.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {
namespace {

constexpr Engine::Vec2 kFrameSize{900, 900};
constexpr Engine::Vec2 kButtonSize{460, 160};

}  // namespace

void LevelFailedDialog::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &LevelFailedDialog::Build); }

// The component is added before any child because the button listeners bind to it. Its references
// are filled at the end, when the nodes they point to exist.
void LevelFailedDialog::Build(Engine::Object& root) {
    auto& dialog = root.AddComponent<LevelFailedDialog>();
    DialogFadeBackground& fade = DialogFadeBackground::Build(root);
    Engine::Object& layer = Engine::Ui::AddNode(root, "Layer", {0.5f, 0.5f}, kFrameSize);
    DialogBackground& frame = DialogBackground::Build(layer, "LEVEL 1");
    Engine::Ui::AddText(Engine::Ui::AddNode(layer, "Message", {0.5f, 0.2f}, {760, 120}), "FAILED",
                        UiStyle::kTitleSize, UiStyle::kInk);
    Engine::Object& chest =
        ChestOffer::Build(layer, {0.5f, 0.5f}, Engine::BindWeak(&dialog, &LevelFailedDialog::OnChestButtonPressed));
    Engine::Object& replay = Engine::Ui::AddNode(layer, "Replay", {0.5f, 0.84f}, kButtonSize);
    UiStyle::AddLabelButton(replay, UiStyle::ButtonColour::Orange, "Replay")
        .AddListener(Engine::BindWeak(&dialog, &LevelFailedDialog::OnReplayButtonPressed));

    dialog.fadeBackground_ = &fade;
    dialog.background_ = &frame;
    dialog.dialogLayer_ = layer.GetComponent<Engine::RectTransform>();
    dialog.chestLayer_ = &chest;
}

LevelFailedDialog* LevelFailedDialog::Show(Engine::Canvas& canvas) {
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    LevelFailedDialog* dialog = ShowTemplate<LevelFailedDialog>(canvas, kTemplatePath);
    // canvas_ is set after ShowTemplate returns, so code run during creation can't rely on it. The
    // result may be null, and callers must check it.
    if (dialog != nullptr) dialog->canvas_ = &canvas;
    return dialog;
}

void LevelFailedDialog::InitializeServices() {
    adsManager_ = Ovra::ServiceOrNull<IAdsManager>();
}

void LevelFailedDialog::OnCreated() { Refresh(); }

// Levels are zero-based: SetLevel(4) gives the title "LEVEL 5". Passing 0 to a fresh dialog
// returns early, as level_ already starts at 0 and OnCreated writes "LEVEL 1".
void LevelFailedDialog::SetLevel(int level) {
    if (level == level_) return;
    level_ = level;
    EnsureInitialized();
    Refresh();
}

void LevelFailedDialog::Refresh() {
    if (DialogBackground* frame = background_.Get()) frame->SetTitleText("LEVEL " + std::to_string(level_ + 1));
}

// The chest node's own active flag is the whole state of the offer; a missing node counts as not
// offered.
bool LevelFailedDialog::IsChestOffered() const {
    Engine::Object* layer = chestLayer_.Get();
    return layer != nullptr && layer->ActiveSelf();
}

void LevelFailedDialog::OnReplayButtonPressed() {
    if (!IsActive()) return;
    PlayTap();
    LogClick("replay");
    Hide(Result::Replay);
}

void LevelFailedDialog::OnCloseRequested() {
    if (!IsActive()) return;
    PlayTap();
    LogClick("close");
    Hide(Result::GoToMenu);
}

void LevelFailedDialog::OnChestButtonPressed() {
    if (!IsActive()) return;
    PlayTap();
    LogClick("chest");
    // The click is logged even when the canvas is gone; in that case no offer starts.
    if (Engine::Canvas* canvas = canvas_.Get()) ChestOffer::Offer(*canvas, *this, adsManager_, chestLayer_);
}

void LevelFailedDialog::Hide(Result result) {
    LevelFailedDialog* dialog = this;
    Close([dialog, result] {
        // The callback is copied before the call, so a handler that replaces DidHideCallback
        // doesn't destroy the function that is still running.
        std::function<void(Result)> callback = dialog->DidHideCallback;
        if (callback) callback(result);
    });
}

}  // namespace Ruskel
