#pragma once
// HasTileHandler<T>: makes one T at the cell (not turned) and copies the tile, flags included, into
// cell (0, 0) of the T's HasTile layer, which is refreshed at once (picture and colliders: the copy is
// what the entity shows and what it collides with).
#include "engine/core/object.h"
#include "engine/tilemap/tile_layer.h"
#include "game/world/grid/has_tile.h"
#include "game/world/grid/parse_utils.h"
#include "game/world/handlers/tile_handler.h"
#include "game/world/handlers/tile_words.h"

namespace Ruskel {

template <class T>
class HasTileHandler final : public ITileHandler {
public:
    HandleResult Handle(IEntityManager& manager, const GridInfo& info, const ITileData& data) override {
        T* entity = ParseUtils::CreateEntity<T>(manager);
        ParseUtils::SetEntityPosition(entity->GetTransform(), info.X, info.Y, info.Size);
        if (const auto* hasTile = entity->GetObject().template GetComponent<HasTile>()) {
            if (Engine::TileLayer* layer = hasTile->TileMap()) {
                layer->SetCell(0, 0, TileWords::FromTile(data));
                layer->Refresh();
            }
        }
        return HandleResult::Handled({entity});
    }
};

}  // namespace Ruskel
