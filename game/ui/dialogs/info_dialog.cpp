/*
 * Shows a text with an OK button in a frame without a header. Build lays out the template and
 * stores its views, and Show creates the dialog through ShowTemplate. The text is kept in content_
 * apart from the view, so that both OnCreated and SetContent can fill the view from it. OK and the
 * close request differ only in the click they log, and both end in Hide.
 */
#include "game/ui/dialogs/info_dialog.h"

#include "engine/core/bind_weak.h"
#include "engine/core/prefabs.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {
namespace {

constexpr Engine::Vec2 kBoxSize{860, 620};
constexpr Engine::Vec2 kOkSize{340, 150};

}  // namespace

void InfoDialog::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &InfoDialog::Build); }

void InfoDialog::Build(Engine::Object& root) {
    auto& dialog = root.AddComponent<InfoDialog>();
    DialogFadeBackground& fade = DialogFadeBackground::Build(root);
    Engine::Object& layer = Engine::Ui::AddNode(root, "Layer", {0.5f, 0.5f}, kBoxSize);
    DialogBackground& frame = DialogBackground::Build(layer);
    auto& content = Engine::Ui::AddText(Engine::Ui::AddStretched(layer, "Content", 70, 90, 70, 220), "",
                                        UiStyle::kBodySize, UiStyle::kInk);
    content.SetWrap(true);
    Engine::Object& ok = Engine::Ui::AddNode(layer, "Ok", {0.5f, 1}, kOkSize, {0, -120});
    UiStyle::AddLabelButton(ok, UiStyle::ButtonColour::Green, "OK")
        .AddListener(Engine::BindWeak(&dialog, &InfoDialog::OnOkButtonPressed));
    dialog.fadeBackground_ = &fade;
    dialog.background_ = &frame;
    dialog.dialogLayer_ = layer.GetComponent<Engine::RectTransform>();
    dialog.contentText_ = &content;
}

InfoDialog* InfoDialog::Show(Engine::Canvas& canvas) {
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    return ShowTemplate<InfoDialog>(canvas, kTemplatePath);
}

void InfoDialog::OnCreated() {
    // Build gave the frame no title, so its header would be an empty bar.
    if (DialogBackground* frame = background_.Get()) frame->SetHeaderEnabled(false);
    if (Engine::UiText* t = contentText_.Get()) t->SetText(content_);
}

void InfoDialog::SetContent(std::string content) {
    // The same text again returns here, without initialising the dialog or touching the view.
    if (content == content_) return;
    // Stored before EnsureInitialized, so that an OnCreated run from there already finds the new
    // text.
    content_ = std::move(content);
    EnsureInitialized();
    if (Engine::UiText* t = contentText_.Get()) t->SetText(content_);
}

void InfoDialog::OnOkButtonPressed() {
    // A press while the dialog is not active is dropped whole, with no sound, no logged click and
    // no Hide.
    if (!IsActive()) return;
    PlayTap();
    LogClick("ok");
    Hide();
}

void InfoDialog::OnCloseRequested() {
    if (!IsActive()) return;
    PlayTap();
    LogClick("close");
    Hide();
}

void InfoDialog::Hide() {
    // Run by Close right after it requested the destruction, which takes effect at the end of the frame:
    // the dialog is still in memory here.
    InfoDialog* dialog = this;
    Close([dialog] {
        // The copy lets the callback clear or replace DidHideCallback while it runs.
        std::function<void()> callback = dialog->DidHideCallback;
        if (callback) callback();
    });
}

}  // namespace Ruskel
