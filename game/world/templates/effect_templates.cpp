/*
 * Builds the prefabs of the world's particle effects from one static table. Each row joins a path
 * and an entity kind to a picture and burst settings. Register turns the rows into prefab
 * builders, and AddTo gives the same paths and kinds to an entity creator. The builders refer back
 * into the table when they run, so the table must stay alive and unchanged after registration.
 */
#include "game/world/templates/effect_templates.h"

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/prefabs.h"
#include "game/world/effects/effect_kinds.h"
#include "game/world/entity/updater.h"
#include "game/world/pool/default_entity_creator.h"
#include "game/world/templates/template_parts.h"

namespace Ruskel::EffectTemplates {

namespace {

using Engine::Color;
using Engine::ParticleSettings;

// Lifetime and speed are upper bounds, with the minimums at 60% and 40% of them, and the size
// shrinks to a fifth. For the bullet hit, lifetime 0.3, speed 2.5 and size 0.18 give 0.18 to 0.3,
// 1.0 to 2.5, and 0.18 down to 0.036.
ParticleSettings Burst(int count, float lifetime, float speed, float size, Color start, Color end) {
    ParticleSettings s;
    s.burstCount = count;
    s.lifetimeMin = lifetime * 0.6f;
    s.lifetimeMax = lifetime;
    s.speedMin = speed * 0.4f;
    s.speedMax = speed;
    s.sizeStart = size;
    s.sizeEnd = size * 0.2f;
    s.colorStart = start;
    s.colorEnd = end;
    return s;
}

// A burst aimed along the effect's up axis, `spread` degrees either side.
ParticleSettings Aimed(ParticleSettings s, float spread) {
    // Bursts that skip this step keep the direction and spread that ParticleSettings starts with.
    s.direction = 90;
    s.spread = spread;
    return s;
}

// The two string_views own nothing, so a row needs text that outlives it; the table below passes
// constants and literals.
struct EffectTemplate {
    std::string_view path;
    const EntityClassInfo& kind;
    void (*addKind)(Engine::Object&);
    std::string_view picture;
    ParticleSettings settings;
};

// Hides T behind a plain function pointer, so rows of different kinds fit in one vector.
template <class T>
void AddKind(Engine::Object& object) {
    object.AddComponent<T>();
}

// Takes the class info and the adder from the same T, so a row cannot announce one kind and build
// another.
template <class T>
EffectTemplate Make(std::string_view path, std::string_view picture, ParticleSettings settings) {
    return {path, EntityClassInfo::Of<T>(), &AddKind<T>, picture, settings};
}

// Built on the first call and const from then on, so references to its rows stay valid until the
// program shuts down.
const std::vector<EffectTemplate>& Templates() {
    static const Color gold{1.0f, 0.85f, 0.2f, 1.0f};
    static const Color white = Color::White();
    // White with zero alpha: as an end colour it makes a burst turn transparent while its tint
    // drifts to white.
    static const Color fade{1, 1, 1, 0};
    static const std::vector<EffectTemplate> templates = {
        Make<BulletHitEffect>(kBulletHitEffect, "Images/Effects/spark",
                              Aimed(Burst(8, 0.3f, 2.5f, 0.18f, Color(1.0f, 0.6f, 0.2f), fade), 60)),
        Make<CharacterDeathEffect>(kCharacterDeathEffect, "Images/Effects/debris",
                                   Burst(20, 0.8f, 3.0f, 0.3f, white, fade)),
        Make<CharacterLandingEffect>(kCharacterLandingEffect, "Images/Effects/soft_circle",
                                     Burst(6, 0.25f, 1.2f, 0.25f, Color(1, 1, 1, 0.6f), fade)),
        Make<CharacterShieldBrokenEffect>(kCharacterShieldBrokenEffect, "Images/Effects/ring",
                                          Burst(10, 0.5f, 2.0f, 0.35f, Color(0.4f, 0.8f, 1.0f), fade)),
        Make<DoorEffect>(kDoorEffect, "Images/Effects/debris", Burst(8, 0.4f, 1.5f, 0.2f, Color(0.7f, 0.5f, 0.3f), fade)),
        Make<ExitEffect>(kExitEffect, "Images/Effects/sparkle", Burst(24, 0.9f, 3.0f, 0.3f, gold, fade)),
        Make<GetCoinEffect>(kGetCoinEffect, "Images/Effects/sparkle", Burst(12, 0.5f, 2.0f, 0.22f, gold, fade)),
        Make<GetStarEffect>(kGetStarEffect, "Images/Effects/sparkle",
                            Burst(18, 0.7f, 2.5f, 0.3f, Color(1.0f, 0.95f, 0.4f), fade)),
        Make<GunFireEffect>(kGunFireEffect, "Images/Effects/spark",
                            Aimed(Burst(6, 0.2f, 2.0f, 0.2f, Color(1.0f, 0.8f, 0.3f), fade), 20)),
        Make<MonsterDeathEffect>(kMonsterDeathEffect, "Images/Effects/debris",
                                 Burst(16, 0.6f, 2.5f, 0.25f, Color(0.7f, 0.4f, 0.9f), fade)),
        Make<RollerBreakEffect>(kRollerBreakEffect, "Images/Effects/debris",
                                Burst(16, 0.6f, 2.5f, 0.25f, Color(0.6f, 0.6f, 0.6f), fade)),
        Make<TeleportInEffect>(kTeleportInEffect, "Images/Effects/ring",
                               Burst(12, 0.4f, 1.5f, 0.3f, Color(0.3f, 0.9f, 1.0f), fade)),
        Make<TeleportOutEffect>(kTeleportOutEffect, "Images/Effects/ring",
                                Burst(12, 0.4f, 1.5f, 0.3f, Color(0.6f, 0.4f, 1.0f), fade)),
    };
    return templates;
}

}  // namespace

void Register() {
    for (const EffectTemplate& t : Templates()) {
        // Capturing t by reference is sound because it names a row of the static table, not a
        // loop-local copy.
        Engine::Prefabs::Register(std::string(t.path), [&t](Engine::Object& root) {
            root.AddComponent<Updater>();
            TemplateParts::AddBurst(root, t.picture, t.settings);
            // The kind goes on last, when the Updater and the burst are already on the object.
            t.addKind(root);
        });
    }
}

void AddTo(DefaultEntityCreator& creator) {
    for (const EffectTemplate& t : Templates()) creator.AddTemplate(std::string(t.path), t.kind);
}

}  // namespace Ruskel::EffectTemplates
