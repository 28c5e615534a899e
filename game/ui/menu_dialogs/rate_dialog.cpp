/*
 * Asks for a star rating and routes the player by the answer. A press on a star stores its
 * zero-based index in rate_ and repaints the row; RATE then opens the store page for the top
 * rating or the feedback dialog for a lower one. LATER just closes the dialog. The order of
 * rateStars, set in Build, defines the rating, so painting, lookup and routing depend on it.
 */
#include "game/ui/menu_dialogs/rate_dialog.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/prefabs.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/common/audio_ids.h"
#include "game/ui/dialogs/dialog_background.h"
#include "game/ui/dialogs/dialog_base.h"
#include "game/ui/dialogs/dialog_fade_background.h"
#include "game/ui/menu_dialogs/feedback_dialog.h"
#include "game/ui/menu_dialogs/store_page.h"
#include "game/ui/service_lookup.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {

RateDialog* RateDialog::Create() {
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    return Engine::Ui::Instantiate<RateDialog>(kTemplatePath);
}

void RateDialog::Initialize() {
    // A repeated call returns at once when either service has been found.
    if (audioManager_ || analyticsManager_) return;
    audioManager_ = Ovra::ServiceOrNull<Ovra::IAudioManager>();
    analyticsManager_ = Ovra::ServiceOrNull<Ovra::IAnalyticsManager>();
}

void RateDialog::Awake() {
    Initialize();
    UpdateStars();
}

void RateDialog::Start() {
    analyticsManager_->PushScreen("rate_dialog");
    // The push happens in Start, not in Awake, so a dialog destroyed before Start has nothing to
    // pop. The flag tells OnDestroy which case it is.
    screenPushed_ = true;
}

void RateDialog::OnDestroy() {
    if (screenPushed_) analyticsManager_->PopScreen();
    Dialog::OnDestroy();
}

void RateDialog::UpdateStars() {
    for (std::size_t i = 0; i < rateStars.size(); ++i) {
        // With rate_ at 2, stars 0, 1 and 2 turn yellow and the other two stay dark; -1 leaves
        // them all dark. The index is cast to int because in an unsigned comparison -1 would
        // become the largest value and light the whole row.
        if (rateStars[i] != nullptr) rateStars[i]->SetSprite(static_cast<int>(i) <= rate_ ? yellowStar : blackStar);
    }
}

void RateDialog::OnRateStarPressed(Engine::UiImage* sender) {
    audioManager_->PlaySound(Audio::Tap);
    const auto found = std::find(rateStars.begin(), rateStars.end(), sender);
    // The rating is the star's position in the list. A sender that is not in it resets the choice
    // to -1, which clears the stars and makes RATE do nothing.
    rate_ = found == rateStars.end() ? -1 : static_cast<int>(found - rateStars.begin());
    UpdateStars();
}

void RateDialog::OnLaterPressed() {
    audioManager_->PlaySound(Audio::Tap);
    Hide();
}

void RateDialog::OnRatePressed() {
    audioManager_->PlaySound(Audio::Tap);
    // With no star chosen the dialog stays open and waits for a choice.
    if (rate_ < 0) return;
    Hide();
    // The index starts at 0, so only the fifth star (index 4) passes. One to four stars (0 to 3)
    // lead to the feedback dialog.
    if (rate_ > 3) {
        StorePage::Open();
        return;
    }
    // Without a canvas there is nowhere to show the feedback dialog, so this one just closes.
    if (Engine::Canvas* canvas = Canvas()) {
        if (FeedbackDialog* feedback = FeedbackDialog::Create()) feedback->Show(*canvas);
    }
}

void RateDialog::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &RateDialog::Build); }

// The frame "RATE US" with a question, five star buttons in a row, and LATER / RATE.
void RateDialog::Build(Engine::Object& root) {
    using namespace Engine;
    auto& dialog = root.AddComponent<RateDialog>();
    auto& base = root.AddComponent<DialogBase>();
    DialogFadeBackground& fade = DialogFadeBackground::Build(root);
    Object& frameNode = Ui::AddNode(root, "Background", {0.5f, 0.5f}, {900, 820});
    DialogBackground& frame = DialogBackground::Build(frameNode, "RATE US");
    UiStyle::AddBodyText(Ui::AddStretched(frameNode, "Question", 60, 130, 60, 560), "Question", "Do you enjoy the game?");
    dialog.yellowStar = UiStyle::IconSprite("icon_star");
    dialog.blackStar = UiStyle::IconSprite("icon_star_empty");
    Ref<RateDialog> self(&dialog);
    for (int i = 0; i < 5; ++i) {
        // Centres the row on the middle star: i from 0 to 4 gives offsets of -300, -150, 0, 150
        // and 300.
        Object& star = Ui::AddNode(frameNode, "Star" + std::to_string(i), {0.5f, 0.48f}, {130, 130}, {150.0f * (i - 2), 0});
        auto& image = Ui::AddImage(star, dialog.blackStar);
        image.SetPreserveAspect(true);
        // Pushed from left to right, so the list index is the rating that OnRateStarPressed works
        // out.
        dialog.rateStars.push_back(&image);
        Ref<UiImage> imageRef(&image);
        Ui::AddButton(star, [self, imageRef] {
            if (RateDialog* d = self.Get()) d->OnRateStarPressed(imageRef.Get());
        });
    }
    Object& later = Ui::AddNode(frameNode, "Later", {0.5f, 1}, {320, 150}, {-180, -130});
    UiStyle::AddLabelButton(later, UiStyle::ButtonColour::Grey, "LATER").AddListener([self] {
        if (RateDialog* d = self.Get()) d->OnLaterPressed();
    });
    Object& rate = Ui::AddNode(frameNode, "Rate", {0.5f, 1}, {320, 150}, {180, -130});
    UiStyle::AddLabelButton(rate, UiStyle::ButtonColour::Green, "RATE").AddListener([self] {
        if (RateDialog* d = self.Get()) d->OnRatePressed();
    });
    base.tapOutside = false;
    base.fadeBackground = fade.GetComponent<Button>();
    base.closeBtn = frame.CloseButton();
}

}  // namespace Ruskel
