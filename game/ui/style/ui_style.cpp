/*
 * Gives the game's widgets their shared look. Sprites are loaded by a path joined from a folder
 * and a name, and the Add functions dress a node that the caller has already made and placed. The
 * label and icon buttons share one background and border and differ only in the stretched child
 * that holds their face. Each Add function returns the component it added for the caller to adjust
 * or listen to.
 */
#include "game/ui/style/ui_style.h"

#include "engine/ui/ui_builder.h"

namespace Ruskel::UiStyle {
namespace {

// Border widths of the generated nine-slice pictures (pixels) and their size on the canvas.
constexpr float kPanelBorder = 44;
constexpr float kButtonBorder = 32;
constexpr float kBarBorder = 12;
constexpr float kBorderScale = 1.25f;

const char* ColourName(ButtonColour c) {
    switch (c) {
        case ButtonColour::Green: return "green";
        case ButtonColour::Blue: return "blue";
        case ButtonColour::Orange: return "orange";
        case ButtonColour::Red: return "red";
        case ButtonColour::Grey: return "grey";
    }
    // Reached when the value matches no case; grey keeps the sprite path valid and the function
    // from ending without a return value.
    return "grey";
}

}  // namespace

Engine::Sprite PanelSprite() { return Engine::Sprite::Load("Images/UI/panel"); }
Engine::Sprite ButtonSprite(ButtonColour colour) {
    return Engine::Sprite::Load(std::string("Images/UI/button_") + ColourName(colour));
}
Engine::Sprite IconSprite(std::string_view name) { return Engine::Sprite::Load("Images/Icon/" + std::string(name)); }
Engine::Sprite UiSprite(std::string_view name) { return Engine::Sprite::Load("Images/UI/" + std::string(name)); }

Engine::UiImage& AddPanel(Engine::Object& node) {
    auto& image = Engine::Ui::AddImage(node, PanelSprite());
    image.SetBorder({kPanelBorder, kPanelBorder, kPanelBorder, kPanelBorder}, kBorderScale * 1.4f);
    return image;
}

Engine::UiImage& AddBarBack(Engine::Object& node) {
    auto& image = Engine::Ui::AddImage(node, UiSprite("bar_back"));
    image.SetBorder({kBarBorder, kBarBorder, kBarBorder, kBarBorder}, kBorderScale * 2);
    return image;
}

Engine::Button& AddLabelButton(Engine::Object& node, ButtonColour colour, std::string label, float textSize) {
    Engine::Ui::AddImage(node, ButtonSprite(colour))
        .SetBorder({kButtonBorder, kButtonBorder, kButtonBorder, kButtonBorder}, kBorderScale * 1.5f);
    // The child's name matters outside this function: TutorialDialog::Build finds the text through
    // "Label" in order to change it later.
    auto& text = Engine::Ui::AddText(Engine::Ui::AddStretched(node, "Label", 16, 8, 16, 20), std::move(label),
                                     textSize, kLight);
    text.SetBold(true);
    // The second argument follows the requested size: the energy bar's plus, asked for at 60,
    // passes 30.
    text.SetBestFit(true, textSize / 2);
    return Engine::Ui::AddButton(node);
}

Engine::Button& AddIconButton(Engine::Object& node, ButtonColour colour, std::string_view icon) {
    Engine::Ui::AddImage(node, ButtonSprite(colour))
        .SetBorder({kButtonBorder, kButtonBorder, kButtonBorder, kButtonBorder}, kBorderScale * 1.5f);
    auto& image = Engine::Ui::AddImage(Engine::Ui::AddStretched(node, "Icon", 18, 14, 18, 24), IconSprite(icon));
    image.SetPreserveAspect(true);
    // The icon lies over the button's own image, so it is taken out of raycasts to leave touches
    // to the button node.
    image.SetRaycastTarget(false);
    return Engine::Ui::AddButton(node);
}

Engine::UiText& AddBodyText(Engine::Object& node, std::string name, std::string text, float size, Engine::Color colour) {
    auto& t = Engine::Ui::AddText(Engine::Ui::AddNode(node, std::move(name)), std::move(text), size, colour);
    t.SetWrap(true);
    return t;
}

}  // namespace Ruskel::UiStyle
