#pragma once
// A headless level for the tests of the enemies, rotators, platforms, tile handlers, level parsers and
// level files: the world rig (tests/game/world/world_rig.h) with the level tile sets, every entity
// template of the world, a start location, and the level's activities (without the controller: tests
// push the moves themselves).
//
// Grids are written as rows of level-file tokens (top row first), one list of rows per layer:
//   Grid({"# # # #", "# S ) #", "# # # #"})                       main layer only
//   GridLayers({{"tileset", {...}}, {"teleport_tileset", {...}}})  several layers
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "game/world/entity/update_activity.h"
#include "game/world/grid/tile_map.h"
#include "game/world/guns/gun_activity.h"
#include "game/world/level/level_file.h"
#include "game/world/parsers/map_parser.h"
#include "game/world/rotators/rotate_activity.h"
#include "game/world/templates/effect_templates.h"
#include "game/world/templates/enemy_templates.h"
#include "game/world/templates/gun_templates.h"
#include "game/world/templates/mechanism_templates.h"
#include "game/world/templates/pickup_templates.h"
#include "game/world/templates/trap_templates.h"
#include "game/world/traps/balloon_activity.h"
#include "game/world/tuning/default_config_manager.h"
#include "tests/game/world/world_rig.h"

namespace LevelWorldTest {

using Ruskel::WorldTesting::kStep;

// The shared test values with guns and balloons that keep still within a test's few seconds.
inline Ruskel::DefaultConfigManager::Values TestValues() {
    Ruskel::DefaultConfigManager::Values v = Ruskel::WorldTesting::TestValues();
    v.gunCooldown = 100.0f;
    v.balloonCooldown = 100.0f;
    return v;
}

struct LayerRows {
    std::string tileSet;
    std::vector<std::string> rows;
};

class LevelWorldRig : public Ruskel::WorldTesting::WorldRig {
protected:
    explicit LevelWorldRig(Ruskel::DefaultConfigManager::Values values = TestValues())
        : WorldRig(values), startLocation(Engine::Object::Create("Start Location", characterLayer)) {
        Ruskel::LevelFile::RegisterTileSets();

        Ruskel::EffectTemplates::Register();
        Ruskel::PickupTemplates::Register();
        Ruskel::TrapTemplates::Register();
        Ruskel::GunTemplates::Register();
        Ruskel::EnemyTemplates::Register();
        Ruskel::MechanismTemplates::Register();
        AddCharacterTemplate();
        Ruskel::EffectTemplates::AddTo(creator);
        Ruskel::PickupTemplates::AddTo(creator);
        Ruskel::TrapTemplates::AddTo(creator);
        Ruskel::GunTemplates::AddTo(creator);
        Ruskel::EnemyTemplates::AddTo(creator);
        Ruskel::MechanismTemplates::AddTo(creator);

        rotateActivity = std::make_shared<Ruskel::RotateActivity>(manager, audio);
        manager.AddActivity(std::make_shared<Ruskel::BalloonActivity>(manager, audio));
        manager.AddActivity(std::make_shared<Ruskel::GunActivity>(manager, audio));
        manager.AddActivity(rotateActivity);
        manager.AddActivity(std::make_shared<Ruskel::UpdateActivity>(manager));
    }

    // A level template (inactive) from token rows, one entry per layer; its TileMap.
    Ruskel::TileMap& GridLayers(const std::vector<LayerRows>& layers) {
        Ruskel::LevelFileData data;
        for (const LayerRows& rows : layers) {
            Ruskel::LevelFileLayer layer;
            layer.tileSet = rows.tileSet;
            layer.height = static_cast<int>(rows.rows.size());
            std::vector<std::vector<std::uint32_t>> words;
            for (const std::string& row : rows.rows) {
                std::vector<std::uint32_t> line;
                std::size_t i = 0;
                while (i < row.size()) {
                    while (i < row.size() && row[i] == ' ') ++i;
                    const std::size_t begin = i;
                    while (i < row.size() && row[i] != ' ') ++i;
                    if (i == begin) continue;
                    const auto word = Ruskel::LevelFile::TokenWord(layer.tileSet, row.substr(begin, i - begin));
                    EXPECT_TRUE(word.has_value()) << "token " << row.substr(begin, i - begin);
                    line.push_back(word.value_or(0xFFFFFFFFu));
                }
                layer.width = std::max(layer.width, static_cast<int>(line.size()));
                words.push_back(std::move(line));
            }
            layer.words.assign(static_cast<std::size_t>(layer.width * layer.height), 0xFFFFFFFFu);
            for (int r = 0; r < layer.height; ++r)
                for (std::size_t c = 0; c < words[static_cast<std::size_t>(r)].size(); ++c)
                    layer.words[static_cast<std::size_t>((layer.height - 1 - r) * layer.width) + c] =
                        words[static_cast<std::size_t>(r)][c];
            data.layers.push_back(std::move(layer));
        }
        Engine::Object* object = Ruskel::LevelFile::BuildTemplate(data, "Grid");
        return *object->GetComponent<Ruskel::TileMap>();
    }
    Ruskel::TileMap& Grid(std::vector<std::string> mainRows) { return GridLayers({{"tileset", std::move(mainRows)}}); }

    // Runs a map parser (coin spawn rate `coinRate`, draws from `random`) over the grid.
    void Parse(Ruskel::ITileMap& map, float coinRate = 0, Ruskel::RandomFloat random = Ruskel::DefaultRandomFloat()) {
        parser = std::make_unique<Ruskel::MapParser>(startLocation->GetTransform(), coinRate, std::move(random));
        parser->Parse(manager, map);
    }

    // Kills every registered entity, last first (as a level reset does).
    void KillAll() {
        const std::vector<Ruskel::Entity*>& entities = manager.Entities();
        for (std::size_t i = entities.size(); i > 0;) {
            --i;
            entities[i]->Kill();
            i = std::min(i, entities.size());
        }
    }

    // A plain solid block of `size` centred at (x, y) (an entity, so the character snaps against it).
    Engine::Object& Block(float x, float y, Engine::Vec2 size = {1, 1}) { return SolidBlock(x, y, size); }

    // Steps until `done` holds (at most `maxSteps`); answers the steps taken, -1 when it never held.
    template <class F>
    int StepUntil(F done, int maxSteps = 600) {
        for (int i = 0; i <= maxSteps; ++i) {
            if (done()) return i;
            Step();
        }
        return -1;
    }

    template <class T>
    const std::vector<T*>& Live() {
        return manager.FindEntities<T>();
    }

    Engine::Object* startLocation;
    std::shared_ptr<Ruskel::RotateActivity> rotateActivity;
    std::unique_ptr<Ruskel::MapParser> parser;
};

}  // namespace LevelWorldTest
