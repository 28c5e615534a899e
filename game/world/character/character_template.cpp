/*
 * Assembles a character object in code: physics body, updater, scheduler, the picture children and
 * finally the Character component. The child names and component types are what Character looks
 * up, so they must stay in step with it. The object is left inactive, and the caller gets the
 * Character on it.
 */
#include "game/world/character/character_template.h"

#include "engine/core/object.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "game/world/character/character.h"
#include "game/world/entity/scheduler.h"
#include "game/world/entity/updater.h"

namespace Ruskel::CharacterTemplate {

Character& Create(Engine::Object* parent, const CharacterTemplateOptions& options) {
    Engine::Object* root = Engine::Object::Create(options.name, parent);
    root->SetActive(false);

    auto& body = root->AddComponent<Engine::Rigidbody2D>(Engine::RigidbodyType2D::Dynamic);
    // The body's rotation stores the direction faced, so a collision must not turn it; Character
    // sets it explicitly.
    body.SetFixedRotation(true);
    auto& collider = root->AddComponent<Engine::CircleCollider2D>(kBodyRadius);
    collider.SetFriction(0);
    collider.SetRestitution(0);
    collider.SetLayer(options.layer);
    root->AddComponent<Updater>();
    root->AddComponent<Scheduler>();

    Engine::Object* render = Engine::Object::Create("Render", root);
    render->AddComponent<Engine::SpriteRenderer>().SetSize({1, 1});

    Engine::Object* trail = Engine::Object::Create("Trail", root);
    auto& trailRenderer = trail->AddComponent<Engine::TrailRenderer>();
    trailRenderer.SetTime(0.2f);
    trailRenderer.SetWidths(0.8f, 0.1f);

    Engine::Object* ghost = Engine::Object::Create("Ghost", root);
    Engine::ParticleSettings ghostSettings;
    ghostSettings.burstCount = 0;
    // At 30 particles a second living 0.15 to 0.25 seconds, about six are alive at a time, since
    // 30 * 0.2 = 6.
    ghostSettings.rateOverTime = 30;
    ghostSettings.looping = true;
    ghostSettings.lifetimeMin = 0.15f;
    ghostSettings.lifetimeMax = 0.25f;
    ghostSettings.speedMin = 0;
    ghostSettings.speedMax = 0.2f;
    ghostSettings.sizeStart = 0.8f;
    ghostSettings.sizeEnd = 0.4f;
    ghostSettings.colorStart = Engine::Color(1, 1, 1, 0.4f);
    ghost->AddComponent<Engine::ParticleSystem>(ghostSettings);

    Engine::Object* shield = Engine::Object::Create("Shield", root);
    auto& shieldRenderer = shield->AddComponent<Engine::SpriteRenderer>(Engine::Sprite::Solid(Engine::SolidShape::Circle));
    shieldRenderer.SetColor(Engine::Color(0.4f, 0.8f, 1.0f, 0.45f));
    // Slightly larger than the 1 x 1 icon, so the translucent circle shows a rim around it.
    shieldRenderer.SetSize({1.2f, 1.2f});
    shield->SetActive(false);

    // Added after the children and the other components, because Character's Awake searches for
    // them and keeps the pointers it finds.
    auto& character = root->AddComponent<Character>();
    std::vector<Engine::Sprite> icons = options.iconSprites;
    // A non-empty list from the options replaces the default pictures entirely; the two are not
    // merged.
    if (icons.empty()) {
        // The skins' pictures, in skin order; a picture that can't be loaded shows as a plain circle.
        static constexpr const char* kSkinPictures[] = {
            "Images/Characters/rabbit", "Images/Characters/skeleton", "Images/Characters/frog",
            "Images/Characters/koala",  "Images/Characters/cyclops",  "Images/Characters/pig",
            "Images/Characters/robot"};
        for (const char* path : kSkinPictures) {
            Engine::Sprite sprite = Engine::Sprite::Load(path);
            // A failed load still fills its slot. If the third picture is missing, index 2 shows
            // the circle and index 3 still shows the fourth picture.
            icons.push_back(sprite ? std::move(sprite) : Engine::Sprite::Solid(Engine::SolidShape::Circle));
        }
    }
    character.SetIconSprites(std::move(icons));
    // A null option keeps the default effect set by Character's constructor. To have no effect at
    // all, call the setter with nullptr on the returned character.
    if (options.landingEffect) character.SetLandingEffect(options.landingEffect);
    if (options.shieldBrokenEffect) character.SetShieldBrokenEffect(options.shieldBrokenEffect);
    return character;
}

}  // namespace Ruskel::CharacterTemplate
