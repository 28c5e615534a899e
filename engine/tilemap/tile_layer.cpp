/*
 * Turns a layer's cell words into what is drawn and what collides. Refresh looks the tile set up
 * by name once and hands the definition to two steps, one filling the renderer and one filling the
 * colliders; both rebuild from the whole grid, so cell writes show only after such a call. Tint
 * and physics layer are kept in the layer as well as pushed to the components that exist, so
 * components made later receive them too.
 */
#include "engine/tilemap/tile_layer.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/tile_layer_renderer.h"
#include "engine/tilemap/tile_layer_collider_2d.h"
#include "engine/tilemap/tile_sets.h"

namespace Engine {

namespace {

// Example: 0xE0000005 gives tile 5 with both flips and -90 degrees. The flips make a half turn and
// the rotation a further clockwise quarter, which together look like one quarter turn
// counter-clockwise.
TileLayerRenderer::Cell PictureOf(std::uint32_t word) {
    TileLayerRenderer::Cell cell;
    cell.tileId = static_cast<int>(TileCell::TileId(word));
    cell.flipX = (word & TileCell::kFlagFlipHorizontal) != 0;
    cell.flipY = (word & TileCell::kFlagFlipVertical) != 0;
    // The renderer mirrors first and turns counter-clockwise after: a clockwise quarter turn.
    cell.rotation = (word & TileCell::kFlagRotate90) != 0 ? -90.0f : 0.0f;
    return cell;
}

}  // namespace

// The record of the last cut picture and the missing-set flag are left at their defaults: they
// describe the original's renderer and log state, and the copy has to cut for its own renderer.
TileLayer::TileLayer(const TileLayer& other)
    : Cloneable<TileLayer>(other),
      tileSetName_(other.tileSetName_),
      grid_(other.grid_),
      tint_(other.tint_),
      physicsLayer_(other.physicsLayer_),
      refreshed_(other.refreshed_) {}

TileLayer::~TileLayer() = default;

// Rounds with floor because a cast cuts toward zero: -0.6 becomes -0.1 and then cell -1, where a
// cast would give 0. A point on an edge goes to the higher cell, so 0.5 is in cell 1.
TileCoord TileLayer::CellAt(Vec2 local) {
    return {static_cast<int>(std::floor(local.x + 0.5f)), static_cast<int>(std::floor(local.y + 0.5f))};
}

void TileLayer::Awake() {
    // A copy of a built layer shows and collides like its original from the start.
    if (refreshed_) Refresh();
}

void TileLayer::SetTint(Color tint) {
    tint_ = tint;
    if (auto* renderer = Renderer()) renderer->SetTint(tint);
}

TileLayerRenderer* TileLayer::Renderer() const { return GetComponent<TileLayerRenderer>(); }

TileLayerCollider2D* TileLayer::Collider(TileColliderKind kind) const {
    for (auto* c : GetComponents<TileLayerCollider2D>())
        if (c->Kind() == kind) return c;
    return nullptr;
}

void TileLayer::SetPhysicsLayer(int layer) {
    // Checked before anything is stored, so a rejected number leaves the layer and its colliders
    // unchanged.
    if (layer < 0 || layer >= Physics2D::LayerCount)
        throw std::out_of_range("Tile layer physics layer " + std::to_string(layer) + " is not in 0..31");
    physicsLayer_ = layer;
    for (auto* c : GetComponents<TileLayerCollider2D>()) c->SetLayer(layer);
}

// The flag is cleared whenever the set is found, so a set that later goes missing is logged again.
// Callers hold the returned pointer while building, since the build steps take a plain pointer.
std::shared_ptr<const TileSetDef> TileLayer::FindTileSet() {
    auto def = TileSets::Find(tileSetName_);
    if (def) {
        missingLogged_ = false;
    } else if (!missingLogged_) {
        missingLogged_ = true;
        Log::Error("Tile layer \"" + GetObject().Name() + "\": tile set \"" + tileSetName_ + "\" is not registered");
    }
    return def;
}

void TileLayer::Refresh() {
    // Set even if the tile set turns out to be missing, so copies also try in their Awake.
    // RebuildPicture leaves it alone, as it makes no colliders.
    refreshed_ = true;
    auto def = FindTileSet();
    BuildPicture(def.get());
    BuildColliders(def.get());
}

void TileLayer::RebuildPicture() {
    auto def = FindTileSet();
    BuildPicture(def.get());
}

void TileLayer::BuildPicture(const TileSetDef* def) {
    TileLayerRenderer* renderer = Renderer();
    // Without a definition the renderer is kept and merely emptied, so its settings survive until
    // the set is registered.
    if (!def) {
        if (renderer) renderer->ClearCells();
        return;
    }
    const bool hasPicture = !def->picture.empty();
    if (!renderer) {
        if (!hasPicture) return;
        renderer = &GetObject().AddComponent<TileLayerRenderer>();
    }
    if (!hasPicture) {
        renderer->SetTileSet({}, 0, 0);
        // Forgetting the renderer forces a new cut if the tile set gets a picture again, even the
        // same one as before.
        cutFor_.Reset();
    } else if (cutFor_.Get() != renderer || pictureCut_ != def->picture || pictureTileSize_ != def->tileSize) {
        // Cut once per picture: a missing picture is then logged once, not at every rebuild.
        renderer->SetTileSet(Sprite::Load(def->picture), def->tileSize, def->tileSize);
        cutFor_ = renderer;
        pictureCut_ = def->picture;
        pictureTileSize_ = def->tileSize;
    }
    renderer->SetCellSize(1.0f);
    renderer->SetTint(tint_);
    // ForEach skips empty cells, so without this clearing a cell erased since the last rebuild
    // would keep its old tile.
    renderer->ClearCells();
    grid_.ForEach([&](int x, int y, std::uint32_t word) { renderer->SetCell(x, y, PictureOf(word)); });
}

// Sorts the cells by collider kind in one pass. Without a definition both lists stay empty, which
// empties the colliders that exist.
void TileLayer::BuildColliders(const TileSetDef* def) {
    std::vector<TileCoord> solid, trigger;
    if (def) {
        grid_.ForEach([&](int x, int y, std::uint32_t word) {
            switch (def->ColliderOf(TileCell::TileId(word))) {
                case TileColliderKind::Box: solid.push_back({x, y}); break;
                case TileColliderKind::Trigger: trigger.push_back({x, y}); break;
                case TileColliderKind::None: break;
            }
        });
    }
    TileLayerCollider2D* solidCollider = Collider(TileColliderKind::Box);
    TileLayerCollider2D* triggerCollider = Collider(TileColliderKind::Trigger);
    // True only when a collider is about to be created, so a layer with no colliding tiles gains
    // no body.
    if ((!solid.empty() && !solidCollider) || (!trigger.empty() && !triggerCollider)) {
        // The body comes first, so the new colliders attach to it from the start.
        if (!GetComponentInParent<Rigidbody2D>(true)) GetObject().AddComponent<Rigidbody2D>(RigidbodyType2D::Static);
    }
    // An existing collider is filled even with an empty list: if its last solid tile is erased,
    // the solid collider stays but loses its old boxes. A missing one is created only when there
    // are cells for it.
    auto fill = [&](TileLayerCollider2D* collider, TileColliderKind kind, std::vector<TileCoord>& cells) {
        if (!collider) {
            if (cells.empty()) return;
            collider = &GetObject().AddComponent<TileLayerCollider2D>(kind);
        }
        // Passed on at every refresh, because a new collider does not know the layer chosen
        // earlier through SetPhysicsLayer.
        collider->SetLayer(physicsLayer_);
        collider->SetCells(std::move(cells));
    };
    fill(solidCollider, TileColliderKind::Box, solid);
    fill(triggerCollider, TileColliderKind::Trigger, trigger);
}

}  // namespace Engine
