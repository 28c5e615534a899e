#pragma once
// IController: turns the detected input into the character's moves, once per fixed step.
namespace Ruskel {

class Character;

class IController {
public:
    virtual ~IController() = default;
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // One fixed step of `delta` seconds for the character in play.
    virtual void Process(Character& character, float delta) = 0;
};

}  // namespace Ruskel
