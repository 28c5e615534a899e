#pragma once
// TileLayerEntity<Derived>: an entity class that owns a layer of tiles: the first TileLayer of its
// object's subtree (inactive ones included), found when the object is created and kept. A clone finds
// the layer of its own subtree, not its original's.
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/tilemap/tile_layer.h"
#include "game/world/entity/entity.h"

namespace Ruskel {

template <class Derived>
class TileLayerEntity : public EntityClass<Derived> {
public:
    TileLayerEntity() = default;
    TileLayerEntity(const TileLayerEntity& other) : EntityClass<Derived>(other) {}

    Engine::TileLayer* TileMap() const {
        if (!tileMap_) tileMap_ = this->template GetComponentInChildren<Engine::TileLayer>(true);
        return tileMap_.Get();
    }

protected:
    void Awake() override { TileMap(); }

private:
    mutable Engine::Ref<Engine::TileLayer> tileMap_;
};

}  // namespace Ruskel
