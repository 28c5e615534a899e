#pragma once
// A small headless level for the tests of the world's pickups, effects, traps and guns: the world rig
// (tests/game/world/world_rig.h) with the registered templates of this content, the character template,
// a tile set whose wall, spike and spike-trap tiles are solid, and the balloon, gun and update activities.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/tilemap/tile_sets.h"
#include "game/world/character/character.h"
#include "game/world/entity/update_activity.h"
#include "game/world/guns/gun_activity.h"
#include "game/world/state/hit_rollback.h"
#include "game/world/templates/effect_templates.h"
#include "game/world/templates/gun_templates.h"
#include "game/world/templates/pickup_templates.h"
#include "game/world/templates/trap_templates.h"
#include "game/world/traps/balloon_activity.h"
#include "game/world/tuning/default_config_manager.h"
#include "tests/game/world/world_rig.h"

namespace ContentTest {

using Ruskel::WorldTesting::kStep;
using Ruskel::WorldTesting::TestValues;

class ContentRig : public Ruskel::WorldTesting::WorldRig {
protected:
    explicit ContentRig(Ruskel::DefaultConfigManager::Values values = TestValues()) : WorldRig(values) {
        Engine::TileSetDef tiles;
        for (int id : {2, 3, 4, 5, 6, 7, 37, 38, 39, 40, 41, 44, 45, 46, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                       20, 21})
            tiles.SetCollider(static_cast<std::uint32_t>(id), Engine::TileColliderKind::Box);
        Engine::TileSets::Register(std::string(Ruskel::TrapTemplates::kTileSet), tiles);

        Ruskel::EffectTemplates::Register();
        Ruskel::PickupTemplates::Register();
        Ruskel::TrapTemplates::Register();
        Ruskel::GunTemplates::Register();
        AddCharacterTemplate();
        Ruskel::EffectTemplates::AddTo(creator);
        Ruskel::PickupTemplates::AddTo(creator);
        Ruskel::TrapTemplates::AddTo(creator);
        Ruskel::GunTemplates::AddTo(creator);

        // The level's activities in their order (no controller: tests push the moves themselves).
        balloonActivity = std::make_shared<Ruskel::BalloonActivity>(manager, audio);
        gunActivity = std::make_shared<Ruskel::GunActivity>(manager, audio);
        manager.AddActivity(balloonActivity);
        manager.AddActivity(gunActivity);
        manager.AddActivity(std::make_shared<Ruskel::UpdateActivity>(manager));
    }

    // A plain solid block (an entity, so the character snaps against it) at cell (x, y).
    Engine::Object& Wall(float x, float y) { return SolidBlock(x, y); }

    // Steps until `done` holds (at most `maxSteps`); answers whether it did.
    template <class F>
    bool StepUntil(F done, int maxSteps = 600) {
        for (int i = 0; i < maxSteps; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    template <class T>
    std::size_t Count() {
        return manager.FindEntities<T>().size();
    }

    Engine::Vec2 Position(const Ruskel::Character& character) const { return character.Body()->Position(); }

    std::shared_ptr<Ruskel::BalloonActivity> balloonActivity;
    std::shared_ptr<Ruskel::GunActivity> gunActivity;
};

}  // namespace ContentTest
