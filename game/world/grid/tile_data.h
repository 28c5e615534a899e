#pragma once
// ITileData: one decoded tile of a cell, as the parsers and tile handlers read it.
namespace Ruskel {

class ITileData {
public:
    virtual ~ITileData() = default;
    virtual bool IsEmpty() const = 0;
    virtual bool IsFlippedX() const = 0;
    virtual bool IsFlippedY() const = 0;
    virtual bool IsRotated() const = 0;
    // The id in the layer's tile set plus the layer's offset; -1 for an empty tile.
    virtual int TileId() const = 0;
};

}  // namespace Ruskel
