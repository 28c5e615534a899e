/*
 * Builds a dialog's frame on a given node and gives access to its parts. Build adds the panel, the
 * header with its title and the close button, then stores references to them in the frame
 * component. The accessors go through these references and cope with views that are gone.
 */
#include "game/ui/dialogs/dialog_background.h"

#include "engine/core/bind_weak.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {
namespace {

constexpr Engine::Vec2 kHeaderSize{640, 150};
constexpr Engine::Vec2 kCloseSize{130, 130};

}  // namespace

// A header that is gone counts as disabled, and SetHeaderEnabled then does nothing.
bool DialogBackground::IsHeaderEnabled() const {
    Engine::Object* header = headerLayer_.Get();
    return header != nullptr && header->ActiveSelf();
}

void DialogBackground::SetHeaderEnabled(bool enabled) {
    if (Engine::Object* header = headerLayer_.Get()) header->SetActive(enabled);
}

std::string DialogBackground::TitleText() const {
    Engine::UiText* t = titleText_.Get();
    return t != nullptr ? t->Text() : std::string{};
}

void DialogBackground::SetTitleText(std::string title) {
    if (Engine::UiText* t = titleText_.Get()) t->SetText(std::move(title));
}

void DialogBackground::OnCloseButtonPressed() {
    // The callback is looked up at the press, so it can be set, replaced or cleared after Build.
    if (CloseButtonCallback) CloseButtonCallback();
}

DialogBackground& DialogBackground::Build(Engine::Object& node, std::string title) {
    UiStyle::AddPanel(node);
    auto& frame = node.AddComponent<DialogBackground>();

    Engine::Object& header = Engine::Ui::AddNode(node, "Header", {0.5f, 0}, kHeaderSize);
    Engine::Ui::AddImage(header, UiStyle::ButtonSprite(UiStyle::ButtonColour::Blue))
        .SetBorder({32, 32, 32, 32}, 1.2f);
    auto& titleText = Engine::Ui::AddText(Engine::Ui::AddStretched(header, "Title", 20, 10, 20, 24), std::move(title),
                                          UiStyle::kTitleSize, UiStyle::kLight);
    titleText.SetBold(true);
    titleText.SetBestFit(true, 36);

    // The button's centre lies 10 units inside the top-right corner. Being 130 wide and high, it
    // reaches 65 from there and sticks out 55 units past both edges.
    Engine::Object& close = Engine::Ui::AddNode(node, "Close", {1, 0}, kCloseSize, {-10, 10});
    Engine::Ui::RectOf(close).SetPivot({0.5f, 0.5f});
    auto& closeButton = UiStyle::AddIconButton(close, UiStyle::ButtonColour::Red, "icon_close");
    closeButton.AddListener(Engine::BindWeak(&frame, &DialogBackground::OnCloseButtonPressed));

    frame.headerLayer_ = &header;
    frame.titleText_ = &titleText;
    frame.closeButton_ = &closeButton;
    return frame;
}

}  // namespace Ruskel
