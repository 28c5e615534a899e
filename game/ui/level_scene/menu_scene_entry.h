#pragma once
// What the level screens need of the menu scene when they go back to it: its root component implements
// this, and is told the level that was left so that the level map opens on that level's page.
namespace Ruskel {

class IMenuSceneEntry {
public:
    virtual ~IMenuSceneEntry() = default;
    virtual void SetCurrentLevel(int level) = 0;
};

}  // namespace Ruskel
