/*
 * Composes the tutorial pages from small helpers: a caption in the lower part and, above it,
 * either a picture with a looping animation or a swiping hand. The page functions only add nodes
 * and fill in component data; the animation components build their own sequences once they run.
 * RegisterTemplates ties each page to the path that TutorialDialog forms from its prefix and a
 * step name.
 */
#include "game/ui/tutorial/tutorial_steps.h"

#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/style/ui_style.h"
#include "game/ui/tutorial/swipe_hand_tutorial.h"
#include "game/ui/tutorial/tutorial_action.h"

namespace Ruskel::TutorialSteps {
namespace {

constexpr Engine::Vec2 kPictureSize{260, 260};
constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.6f;

void AddCaption(Engine::Object& root, std::string text) {
    auto& caption = Engine::Ui::AddText(Engine::Ui::AddNode(root, "Caption", {0.5f, 0.82f}, {820, 200}),
                                        std::move(text), UiStyle::kBodySize, UiStyle::kInk);
    caption.SetWrap(true);
}

Engine::Object& AddPicture(Engine::Object& root, const char* sprite) {
    Engine::Object& picture = Engine::Ui::AddNode(root, "Picture", {0.5f, 0.38f}, kPictureSize);
    Engine::Ui::AddImage(picture, Engine::Sprite::Load(sprite)).SetPreserveAspect(true);
    return picture;
}

void AddPulse(Engine::Object& picture) {
    auto& pulse = picture.AddComponent<TutorialScale>();
    // The second element starts at the scale where the first ends and finishes at 1, so neither
    // the turn nor the restart jumps. With the delays left at 0 a pass takes 0.6 + 0.6 = 1.2
    // seconds.
    pulse.scaleLists = {{.startScale = {1, 1, 1}, .endScale = {kPulseScale, kPulseScale, 1}, .time = kPulseSeconds},
                        {.startScale = {kPulseScale, kPulseScale, 1}, .endScale = {1, 1, 1}, .time = kPulseSeconds}};
}

void SwipeToMove(Engine::Object& root) {
    Engine::Object& hand = Engine::Ui::AddNode(root, "Hand", {0.5f, 0.38f}, {150, 150}, {-200, 0});
    Engine::Ui::AddImage(hand, Engine::Sprite::Load("Images/Effects/soft_circle"), UiStyle::kGold);
    auto& swipe = hand.AddComponent<SwipeHandTutorial>();
    // The hand starts 200 left of the middle and swipes right by default, so 400 ends it 200 right
    // of the middle. Change the offset and the distance together to keep the swipe centred.
    swipe.swipeDistance = 400;
    AddCaption(root, "Swipe to move. You dash until something stops you.");
}

void ReachTheExit(Engine::Object& root) {
    AddPulse(AddPicture(root, "Images/Sprites/exit"));
    AddCaption(root, "Reach the exit to finish the level.");
}

void CollectStars(Engine::Object& root) {
    AddPulse(AddPicture(root, "Images/Icon/icon_star"));
    AddCaption(root, "Collect the three stars on the way.");
}

void AvoidSpikes(Engine::Object& root) {
    Engine::Object& picture = AddPicture(root, "Images/Sprites/spike");
    auto& blink = picture.AddComponent<TutorialColor>();
    // Each pass of TutorialColor starts from the image's original colour, so a last colour that
    // differs from it would show as a jump.
    blink.elements = {{.endColor = {1, 0.35f, 0.35f, 1}, .time = 0.4f}, {.endColor = {1, 1, 1, 1}, .time = 0.4f}};
    AddCaption(root, "Avoid the spikes: a hit sends you back.");
}

}  // namespace

void RegisterTemplates() {
    // The part after the prefix is the step name given to SetTutorial, so renaming a path here
    // means renaming the step there.
    Engine::Ui::RegisterTemplate("Prefabs/Tutorials/swipe_to_move", &SwipeToMove);
    Engine::Ui::RegisterTemplate("Prefabs/Tutorials/reach_the_exit", &ReachTheExit);
    Engine::Ui::RegisterTemplate("Prefabs/Tutorials/collect_stars", &CollectStars);
    Engine::Ui::RegisterTemplate("Prefabs/Tutorials/avoid_spikes", &AvoidSpikes);
}

}  // namespace Ruskel::TutorialSteps
