#pragma once
// LevelBounds: the world box a level occupies: the positions of its registered entities (bullets left
// out) and the cells spanned by the tile layers they carry. Bullets that fly out of it, by more than a
// margin, are gone for good and are removed.
#include <optional>

#include "engine/physics/bounds_2d.h"

namespace Ruskel {

class IEntityManager;

namespace LevelBounds {

// nullopt when the level holds nothing to measure.
std::optional<Engine::Bounds2D> Compute(const IEntityManager& manager);

// The box grown by `margin` on every side.
Engine::Bounds2D Grow(const Engine::Bounds2D& bounds, float margin);

}  // namespace LevelBounds
}  // namespace Ruskel
