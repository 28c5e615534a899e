#pragma once
// The tutorial step templates under "Prefabs/Tutorials/", named by the tutorial configuration
// (Configs/tutorial_config): "swipe_to_move", "reach_the_exit", "collect_stars", "avoid_spikes". Each is
// a short text with a looping hint (the swipe hand, or a pulsing or blinking picture).
namespace Ruskel::TutorialSteps {

void RegisterTemplates();

}  // namespace Ruskel::TutorialSteps
