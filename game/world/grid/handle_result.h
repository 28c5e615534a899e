#pragma once
// HandleResult: the answer of a tile handler: whether it handled the tile and, when it did, the entities
// it made for the cell in creation order (possibly none). A tile that was not handled has no entities.
#include <utility>
#include <vector>

namespace Ruskel {

class Entity;

struct HandleResult {
    bool IsHandled = false;
    std::vector<Entity*> Entities;

    static HandleResult NotHandled() { return {}; }
    static HandleResult Handled(std::vector<Entity*> entities = {}) { return {true, std::move(entities)}; }
};

}  // namespace Ruskel
