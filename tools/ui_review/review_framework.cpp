// The transition cover, the dialog framework and its pieces.
#include "engine/ui/ui_builder.h"
#include "game/ui/dialogs/block_dialog.h"
#include "game/ui/dialogs/confirm_dialog.h"
#include "game/ui/dialogs/dialog_background.h"
#include "game/ui/dialogs/info_dialog.h"
#include "game/ui/dialogs/transition_layer.h"
#include "game/ui/style/ui_style.h"
#include "tools/ui_review/review_registry.h"

namespace Ruskel::Review {
namespace {

// A stand-in scene under the dialogs: a few bright stripes, so dimming and covers show.
void Scene(ReviewContext& c) {
    // Stripes and title go straight under the canvas's own object, so a screen calls this before
    // it opens its dialog.
    Engine::Object& root = c.canvas.GetObject();
    const Engine::Color colours[] = {{0.3f, 0.7f, 0.4f, 1}, {0.95f, 0.75f, 0.3f, 1}, {0.35f, 0.55f, 0.95f, 1}};
    // Each stripe is 320 units high and sits 320 above the last, so the six touch without gaps and
    // span 1920 units.
    for (int i = 0; i < 6; ++i) {
        Engine::Object& stripe = Engine::Ui::AddNode(root, "Stripe" + std::to_string(i), {0.5f, 0}, {1080, 320});
        Engine::Ui::RectOf(stripe).SetAnchoredPosition({0, 320.0f * i});
        // The remainder runs through the three colours twice: stripe 4 takes colours[1], the same
        // as stripe 1.
        Engine::Ui::AddImage(stripe, colours[i % 3]);
    }
    Engine::Ui::AddText(Engine::Ui::AddNode(root, "SceneTitle", {0.5f, 0.08f}, {1000, 140}), "Scene underneath", 70,
                        UiStyle::kLight)
        .SetBold(true);
}

}  // namespace

// Catches the cover in mid-fade. advance(0.1) pumps 6 frames of a fade that lasts 0.3 s, or 18
// frames, and the settle time of 0.0 adds none, so the picture is taken a third of the way
// through.
RUSKEL_REVIEW_SCREEN("transition_half", [](ReviewContext& c) {
    Scene(c);
    TransitionLayer::Instance().FadeIn(0.3f);
    c.advance(0.1);
}, 0.0);
RUSKEL_REVIEW_SCREEN("info_dialog", [](ReviewContext& c) {
    Scene(c);
    InfoDialog::Show(c.canvas)->SetContent("Failed to watch ad");
});
RUSKEL_REVIEW_SCREEN("confirm_dialog_two_buttons", [](ReviewContext& c) {
    Scene(c);
    ConfirmDialog* d = ConfirmDialog::Create();
    d->SetMessage("Leave the level? Your progress in it will be lost.");
    d->Show(c.canvas);
});
RUSKEL_REVIEW_SCREEN("confirm_dialog_one_button", [](ReviewContext& c) {
    Scene(c);
    ConfirmDialog* d = ConfirmDialog::Create();
    // Type and message are both set before Show, so the dialog is already complete when it opens.
    d->SetType(ConfirmDialog::Type::OneButton);
    d->SetMessage("Your reward was added.");
    d->Show(c.canvas);
});
RUSKEL_REVIEW_SCREEN("block_dialog", [](ReviewContext& c) {
    Scene(c);
    BlockDialog::Show(c.canvas);
});
RUSKEL_REVIEW_SCREEN("dialog_background", [](ReviewContext& c) {
    Scene(c);
    // DialogBackground::Build fills a node it is given, so the 900 x 1000 frame is made here
    // first.
    Engine::Object& frame = Engine::Ui::AddNode(c.canvas.GetObject(), "Frame", {0.5f, 0.5f}, {900, 1000});
    DialogBackground::Build(frame, "Settings");
});

}  // namespace Ruskel::Review
