#pragma once
// ICamera: the camera that follows the character in play, advanced by the character activity in every
// fixed step.
namespace Ruskel {

class Character;

class ICamera {
public:
    virtual ~ICamera() = default;
    virtual void Process(Character& character, float delta) = 0;
};

}  // namespace Ruskel
