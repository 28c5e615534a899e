#pragma once
// TileGrid: the cell words of one tile layer over a rectangle of cells that may start at negative
// coordinates.
//
// The grid spans an inclusive rectangle [MinX, MaxX] x [MinY, MaxY]; a new grid spans no cell
// (MinX 0 > MaxX -1). Writing a non-empty word outside the span widens it to take the cell in; reading
// outside answers the empty word. Clearing empties every cell but keeps the span. Every empty word is
// stored as TileCell::kEmpty. Each axis may span at most kMaxExtent cells (std::out_of_range beyond).
//
// Storage is dense with spare room on the side that grew, so writing a level cell by cell in any order
// reallocates only a handful of times.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/tilemap/tile_cell.h"

namespace Engine {

struct TileCoord {
    int x = 0, y = 0;
    constexpr bool operator==(const TileCoord&) const = default;
};

class TileGrid {
public:
    static constexpr int kMaxExtent = 2048;

    int MinX() const { return minX_; }
    int MaxX() const { return maxX_; }
    int MinY() const { return minY_; }
    int MaxY() const { return maxY_; }
    // False while the grid spans no cell.
    bool HasSpan() const { return minX_ <= maxX_ && minY_ <= maxY_; }
    bool Contains(int x, int y) const { return x >= minX_ && x <= maxX_ && y >= minY_ && y <= maxY_; }

    std::uint32_t Get(int x, int y) const;
    void Set(int x, int y, std::uint32_t word);
    void ClearCell(int x, int y) { Set(x, y, TileCell::kEmpty); }
    // Every cell empty; the span is kept.
    void Clear();
    // Sets the span exactly (min > max on either axis: no span). Cells outside the new span are dropped.
    void SetSpan(int minX, int minY, int maxX, int maxY);

    // Non-empty cells.
    std::size_t Count() const { return count_; }

    // Calls f(x, y, word) for every non-empty cell: rows from MinY upward, each row from MinX rightward.
    // f must not write to this grid.
    template <class F>
    void ForEach(F&& f) const {
        if (count_ == 0) return;
        // Counted by offsets: a span that ends at INT_MAX must not step past it.
        const int width = maxX_ - minX_ + 1, height = maxY_ - minY_ + 1;
        for (int dy = 0; dy < height; ++dy) {
            const std::uint32_t* row = &cells_[Index(minX_, minY_ + dy)];
            for (int dx = 0; dx < width; ++dx)
                if (row[dx] != TileCell::kEmpty) f(minX_ + dx, minY_ + dy, row[dx]);
        }
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y - capMinY_) * static_cast<std::size_t>(capWidth_) +
               static_cast<std::size_t>(x - capMinX_);
    }
    // Makes sure the storage covers the rectangle, reallocating with room to spare when it does not.
    void Reserve(int minX, int minY, int maxX, int maxY);

    int minX_ = 0, minY_ = 0, maxX_ = -1, maxY_ = -1;
    int capMinX_ = 0, capMinY_ = 0, capWidth_ = 0, capHeight_ = 0;
    std::vector<std::uint32_t> cells_;
    std::size_t count_ = 0;
};

}  // namespace Engine
