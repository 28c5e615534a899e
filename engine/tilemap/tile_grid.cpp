/*
 * Keeps a dense array of cell words, row after row, behind a span that grows as cells are written.
 * Two rectangles are at work: the span is what readers see, while the storage around it may be
 * larger. Words inside the storage but outside the span stay kEmpty, so widening the span needs no
 * filling. Set and SetSpan check the size limit first, then obtain storage, and change the span
 * only after that, so a throw leaves the grid as it was.
 */
#include "engine/tilemap/tile_grid.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine {

namespace {

// Works in 64 bits because the distance between two ints may not fit an int: INT_MIN to INT_MAX
// gives 4294967296. Both ends count, so 3 to 3 is 1.
std::int64_t Extent(int min, int max) { return static_cast<std::int64_t>(max) - min + 1; }

void CheckExtent(int min, int max, const char* axis) {
    if (Extent(min, max) > TileGrid::kMaxExtent)
        throw std::out_of_range(std::string("Tile grid too large: ") + axis + " from " + std::to_string(min) +
                                " to " + std::to_string(max) + " spans more than " +
                                std::to_string(TileGrid::kMaxExtent) + " cells");
}

// New storage bounds along one axis: the old ones widened to [need_min, need_max], with spare room on the
// side(s) that grew, never beyond kMaxExtent in total.
void GrowAxis(int capMin, int capSize, int needMin, int needMax, int& outMin, int& outMax) {
    // With no storage yet the need is fitted exactly: the first cell written to a new grid gets a
    // store of one cell.
    if (capSize == 0) {
        outMin = needMin;
        outMax = needMax;
        return;
    }
    const int capMax = static_cast<int>(static_cast<std::int64_t>(capMin) + capSize - 1);
    const int lo = std::min(capMin, needMin);
    const int hi = std::max(capMax, needMax);
    // Negative when old spare storage on one side and the need on the other together pass
    // kMaxExtent; the clamp to 0 below then adds no slack, and the bounds still cover both.
    std::int64_t room = TileGrid::kMaxExtent - Extent(lo, hi);
    // Slack equals the old size, but at least 8, so storage about doubles: 0 to 9 with 10 needed
    // gets slack 10 and becomes 0 to 20.
    std::int64_t slack = std::min<std::int64_t>(std::max(capSize, 8), std::max<std::int64_t>(room, 0));
    std::int64_t newMin = lo, newMax = hi;
    const bool growLow = needMin < capMin, growHigh = needMax > capMax;
    // When both sides grew they share the slack, an odd cell going to the high side: 9 splits into
    // 4 and 5.
    if (growLow && growHigh) {
        newMin -= slack / 2;
        newMax += slack - slack / 2;
    } else if (growLow) {
        newMin -= slack;
    } else if (growHigh) {
        newMax += slack;
    }
    // Stay inside int: slack is small, but a span near the ends of the int range must not wrap.
    newMin = std::max<std::int64_t>(newMin, INT32_MIN);
    newMax = std::min<std::int64_t>(newMax, INT32_MAX);
    outMin = static_cast<int>(newMin);
    outMax = static_cast<int>(newMax);
}

}  // namespace

std::uint32_t TileGrid::Get(int x, int y) const {
    return Contains(x, y) ? cells_[Index(x, y)] : TileCell::kEmpty;
}

void TileGrid::Set(int x, int y, std::uint32_t word) {
    const bool empty = TileCell::IsEmpty(word);
    // A single stored form for empty words (0x2000FFFF becomes 0xFFFFFFFF) lets the counting below
    // and ForEach compare with kEmpty alone.
    if (empty) word = TileCell::kEmpty;
    if (!Contains(x, y)) {
        if (empty) return;
        // The bounds of a grid without a span, 0 and -1, must stay out of min and max: a first
        // write at x = 5 would otherwise span 0 to 5.
        const int minX = HasSpan() ? std::min(minX_, x) : x;
        const int maxX = HasSpan() ? std::max(maxX_, x) : x;
        const int minY = HasSpan() ? std::min(minY_, y) : y;
        const int maxY = HasSpan() ? std::max(maxY_, y) : y;
        CheckExtent(minX, maxX, "x");
        CheckExtent(minY, maxY, "y");
        Reserve(minX, minY, maxX, maxY);
        minX_ = minX;
        maxX_ = maxX;
        minY_ = minY;
        maxY_ = maxY;
    }
    std::uint32_t& cell = cells_[Index(x, y)];
    // Only a change between empty and non-empty moves the count; replacing one tile by another
    // leaves it alone.
    if (cell == TileCell::kEmpty && !empty) ++count_;
    if (cell != TileCell::kEmpty && empty) --count_;
    cell = word;
}

void TileGrid::Clear() {
    std::fill(cells_.begin(), cells_.end(), TileCell::kEmpty);
    count_ = 0;
}

void TileGrid::SetSpan(int minX, int minY, int maxX, int maxY) {
    if (minX > maxX || minY > maxY) {
        *this = TileGrid{};
        return;
    }
    CheckExtent(minX, maxX, "x");
    CheckExtent(minY, maxY, "y");
    TileGrid next;
    next.minX_ = next.capMinX_ = minX;
    next.minY_ = next.capMinY_ = minY;
    next.maxX_ = maxX;
    next.maxY_ = maxY;
    next.capWidth_ = static_cast<int>(Extent(minX, maxX));
    next.capHeight_ = static_cast<int>(Extent(minY, maxY));
    next.cells_.assign(static_cast<std::size_t>(next.capWidth_) * static_cast<std::size_t>(next.capHeight_),
                       TileCell::kEmpty);
    // The two grids differ in origin and row length, so cells are carried over by coordinate, not
    // by index. ForEach reports non-empty cells only, hence each copy adds one to the count.
    ForEach([&](int x, int y, std::uint32_t w) {
        if (next.Contains(x, y)) {
            next.cells_[next.Index(x, y)] = w;
            ++next.count_;
        }
    });
    *this = std::move(next);
}

void TileGrid::Reserve(int minX, int minY, int maxX, int maxY) {
    // The end is exclusive and in 64 bits: storage whose last cell is INT_MAX ends one past what
    // an int can hold.
    const auto capEnd = [](int min, int size) { return static_cast<std::int64_t>(min) + size; };
    const bool covered = capWidth_ > 0 && capHeight_ > 0 && minX >= capMinX_ && maxX < capEnd(capMinX_, capWidth_) &&
                         minY >= capMinY_ && maxY < capEnd(capMinY_, capHeight_);
    if (covered) return;
    int newMinX = 0, newMaxX = 0, newMinY = 0, newMaxY = 0;
    GrowAxis(capMinX_, capWidth_, minX, maxX, newMinX, newMaxX);
    GrowAxis(capMinY_, capHeight_, minY, maxY, newMinY, newMaxY);
    const int newWidth = static_cast<int>(Extent(newMinX, newMaxX));
    const int newHeight = static_cast<int>(Extent(newMinY, newMaxY));
    std::vector<std::uint32_t> cells(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight),
                                     TileCell::kEmpty);
    // Rows are copied one at a time because the row length may have changed. GrowAxis never gives
    // up old storage, so both offsets are at least 0: old storage from x = 0 inside new storage
    // from x = -10 starts at column 10.
    for (int y = 0; y < capHeight_; ++y) {
        const auto* from = cells_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(capWidth_);
        const std::size_t row = static_cast<std::size_t>(capMinY_ + y - newMinY);
        const std::size_t column = static_cast<std::size_t>(capMinX_ - newMinX);
        std::copy(from, from + capWidth_, cells.data() + row * static_cast<std::size_t>(newWidth) + column);
    }
    cells_ = std::move(cells);
    capMinX_ = newMinX;
    capMinY_ = newMinY;
    capWidth_ = newWidth;
    capHeight_ = newHeight;
}

}  // namespace Engine
