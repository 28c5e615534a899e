#pragma once
// HandledTiles: the grid cells that a level parser has made something of. The map parser's parsers share
// one set, so that a cell claimed by an earlier parser is left alone by the later ones.
#include <cstddef>
#include <cstdint>
#include <unordered_set>

namespace Ruskel {

class HandledTiles {
public:
    bool Contains(int x, int y) const { return cells_.contains(Key(x, y)); }
    // False when the cell was in the set already.
    bool Add(int x, int y) { return cells_.insert(Key(x, y)).second; }
    void Clear() { cells_.clear(); }
    std::size_t Size() const { return cells_.size(); }

private:
    static std::uint64_t Key(int x, int y) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
    }

    std::unordered_set<std::uint64_t> cells_;
};

}  // namespace Ruskel
