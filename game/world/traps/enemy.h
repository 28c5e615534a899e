#pragma once
// Enemy: the base class of the level's enemies that are found as one kind (the balloons).
#include "game/world/entity/entity.h"

namespace Ruskel {

class Enemy : public EntityClass<Enemy> {};

}  // namespace Ruskel
