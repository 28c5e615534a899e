#pragma once
// Generic pool contracts: a creator makes an instance, a destroyer puts one to rest, a pool is both.
namespace Ruskel {

template <class T>
class IObjectCreator {
public:
    virtual ~IObjectCreator() = default;
    // A new instance, or nullptr when none can be made.
    virtual T* Create() = 0;
};

template <class T>
class IObjectDestroyer {
public:
    virtual ~IObjectDestroyer() = default;
    // False when the instance was not taken.
    virtual bool Destroy(T* instance) = 0;
};

template <class T>
class IObjectPool : public IObjectCreator<T>, public IObjectDestroyer<T> {};

}  // namespace Ruskel
