#pragma once
// Swipes on the screen that the playing level's character takes, for the tests that play levels through
// the real screens and input.
#include "engine/core/scene_manager.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/common/move_direction.h"
#include "game/ui/level_scene/level_scene.h"
#include "game/world/character/character.h"
#include "game/world/character/default_character_manager.h"
#include "game/world/level/level_view.h"
#include "game/world/state/default_state_manager.h"
#include "tests/support/ui/screen_harness.h"

namespace Ruskel::Testing {

inline Engine::Testing::SwipeDirection ToHarness(MoveDirection d) {
    switch (d) {
        case MoveDirection::Left: return Engine::Testing::SwipeDirection::Left;
        case MoveDirection::Right: return Engine::Testing::SwipeDirection::Right;
        case MoveDirection::Up: return Engine::Testing::SwipeDirection::Up;
        case MoveDirection::Down: return Engine::Testing::SwipeDirection::Down;
    }
    return Engine::Testing::SwipeDirection::Right;
}

// The character stands still, upright, ready to dash.
inline bool CharacterAtRest(LevelView& view) {
    Character* c = view.CharacterManager().GetCharacter();
    if (c == nullptr) return false;
    const float rotation = c->Body() ? c->Body()->Rotation() : 0.0f;
    return Character::CheckDash(c->IsStopped(), rotation, false, MoveDirection::Right) == DashRefusal::None;
}

// One swipe that the character of the level scene takes, made once it rests and again while the
// controller's cooldown refuses it; false when it is not taken within a few tries.
inline bool MakeSwipe(Engine::Testing::ScreenHarness& h, MoveDirection direction) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        auto* scene = Engine::SceneManager::FindObjectOfType<LevelScene>();
        if (scene == nullptr || scene->View() == nullptr) return false;
        LevelView& view = *scene->View();
        if (view.GetState() != LevelView::State::Playing) return false;
        h.AdvanceUntil([&] { return CharacterAtRest(view); }, 10);
        const std::size_t before = view.StateManager().Actions().size();
        h.Swipe(ToHarness(direction));
        if (view.StateManager().Actions().size() > before) return true;
        h.Advance(0.05);
    }
    return false;
}

}  // namespace Ruskel::Testing
