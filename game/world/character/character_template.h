#pragma once
// CharacterTemplate: builds the object the pools clone for every character: a dynamic body with fixed
// rotation carrying a circle of kBodyRadius (slightly under half a cell: a full-cell shape would scrape
// corridor walls) without friction or restitution, an Updater, a Scheduler and the Character, with the
// picture children the character expects ("Render", "Trail", "Ghost", "Shield").
//
// The object is made inactive (a template takes no part in the level); its clones come out active.
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/world/physics_layers.h"

namespace Engine {
class Object;
}

namespace Ruskel {

class Character;
class EntityClassInfo;

struct CharacterTemplateOptions {
    std::string name = "Character";
    // One icon per skin, in skin order; the skins' pictures under Images/Characters/ when empty.
    std::vector<Engine::Sprite> iconSprites;
    // The physics layer of the body's collider.
    int layer = PhysicsLayers::Character;
    // The effect kinds; nullptr keeps the character's own (CharacterLandingEffect,
    // CharacterShieldBrokenEffect).
    const EntityClassInfo* landingEffect = nullptr;
    const EntityClassInfo* shieldBrokenEffect = nullptr;
};

namespace CharacterTemplate {

inline constexpr float kBodyRadius = 0.45f;

// The template's Character (its object is a child of `parent`, or a root when parent is nullptr).
Character& Create(Engine::Object* parent, const CharacterTemplateOptions& options = {});

}  // namespace CharacterTemplate

}  // namespace Ruskel
