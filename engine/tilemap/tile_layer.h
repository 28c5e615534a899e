#pragma once
// TileLayer: one layer of a tile map, a component on its own object.
//
// The layer holds one cell word per cell (engine/tilemap/tile_cell.h) over a grid that may reach into
// negative columns and rows, and names the tile set (TileSets) whose tiles the words pick.
//
// Placement: one world unit per cell; cell (x, y) is centred on the point (x, y) of the layer object's
// local space (it covers x - 0.5 .. x + 0.5), x to the right and y up. An object placed at (x, y) beside
// the layer therefore sits on cell (x, y), and a layer on an object placed at a cell shows its cell (0, 0)
// there.
//
// Writing cells changes only the data. Refresh() rebuilds from the current cells both
//   - the picture: a TileLayerRenderer on the layer's object (added on first need; a template may add
//     and configure one itself, for its sorting order), showing every cell of the tile set's picture
//     with the layer's tint and the flags' mirroring and turn;
//   - the colliders: a box one cell across for every cell whose tile the tile set gives a collider, in
//     two TileLayerCollider2D on the layer's object (one solid, one trigger, each made on first need and
//     emptied, not removed, when no cell needs it), on the layer's physics layer. They attach to the
//     nearest Rigidbody2D on the layer's object or up its parents (give an entity's root a body and its
//     child layers collide as part of it); when there is none, the first refresh that makes boxes adds a
//     static Rigidbody2D to the layer's object, so a layer is always one body. Box shapes reach the
//     physics world before its next step.
// and RebuildPicture() the picture alone. The tint and the physics layer take effect at once.
// A tile set name that is not registered is logged as an error at the refresh (once, until it is) and
// leaves the layer without picture cells and colliders.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tilemap/tile_grid.h"
#include "engine/tilemap/tile_set.h"

namespace Engine {

class TileLayerCollider2D;
class TileLayerRenderer;

class TileLayer : public Cloneable<TileLayer> {
public:
    TileLayer() = default;
    explicit TileLayer(std::string tileSetName) : tileSetName_(std::move(tileSetName)) {}
    // Copies the cells, tile set name, tint and physics layer; the copy builds its own picture and
    // colliders (at once in its Awake when the original had been refreshed).
    TileLayer(const TileLayer& other);
    ~TileLayer() override;

    const std::string& TileSetName() const { return tileSetName_; }
    void SetTileSetName(std::string name) { tileSetName_ = std::move(name); }

    // The grid's span, inclusive; a layer that spans no cell has MinGridX() > MaxGridX().
    int MinGridX() const { return grid_.MinX(); }
    int MaxGridX() const { return grid_.MaxX(); }
    int MinGridY() const { return grid_.MinY(); }
    int MaxGridY() const { return grid_.MaxY(); }
    // Sets the span exactly (e.g. to the rows of a level file); cells outside it are dropped.
    void SetGridBounds(int minX, int minY, int maxX, int maxY) { grid_.SetSpan(minX, minY, maxX, maxY); }

    // The cell word at (x, y); TileCell::kEmpty outside the grid.
    std::uint32_t GetCell(int x, int y) const { return grid_.Get(x, y); }
    // Writes one cell, widening the grid when a non-empty word lands outside it.
    void SetCell(int x, int y, std::uint32_t word) { grid_.Set(x, y, word); }
    void ClearCell(int x, int y) { grid_.ClearCell(x, y); }
    // Empties every cell (the grid's span stays).
    void Clear() { grid_.Clear(); }
    // The number of non-empty cells.
    std::size_t CellCount() const { return grid_.Count(); }
    // f(x, y, word) for every non-empty cell, rows from the bottom up, each row left to right.
    template <class F>
    void ForEachCell(F&& f) const {
        grid_.ForEach(std::forward<F>(f));
    }
    const TileGrid& Grid() const { return grid_; }

    // Layer-local centre of a cell, and the cell under a layer-local point.
    static Vec2 CellCenter(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }
    static TileCoord CellAt(Vec2 local);

    Color Tint() const { return tint_; }
    void SetTint(Color tint);

    // The physics layer (0..31, std::out_of_range otherwise) of the layer's colliders.
    int PhysicsLayer() const { return physicsLayer_; }
    void SetPhysicsLayer(int layer);

    void Refresh();
    void RebuildPicture();

    // The renderer the picture is drawn by (nullptr until the first rebuild that needed one).
    TileLayerRenderer* Renderer() const;
    // The layer's collider of one kind (Box: solid, Trigger), nullptr until a refresh needed one.
    TileLayerCollider2D* Collider(TileColliderKind kind) const;

protected:
    void Awake() override;

private:
    // The registered definition of the tile set, or nullptr (logged once per name until it appears).
    std::shared_ptr<const TileSetDef> FindTileSet();
    void BuildPicture(const TileSetDef* def);
    void BuildColliders(const TileSetDef* def);

    std::string tileSetName_;
    TileGrid grid_;
    Color tint_ = Color::White();
    int physicsLayer_ = 0;
    bool refreshed_ = false;
    bool missingLogged_ = false;
    // What the renderer was last cut from, so a rebuild does not cut the picture again.
    Ref<TileLayerRenderer> cutFor_;
    std::string pictureCut_;
    int pictureTileSize_ = 0;
};

}  // namespace Engine
