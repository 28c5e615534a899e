#pragma once
// Start: the marker entity on the level's start tile. It does nothing; the start tile handler moves the
// level view's start location to the same cell.
#include "game/world/entity/entity.h"

namespace Ruskel {

class Start : public EntityClass<Start> {};

}  // namespace Ruskel
