#pragma once
#include <memory>

namespace Ovra {

// An ad made of several ads of one format (Ad is IBannerAd or IFullScreenAd); the ads configuration
// adds the items, in its own order, while it builds the ad.
template <class Ad>
class IMultiAd {
public:
    virtual ~IMultiAd() = default;
    virtual void AddItem(std::shared_ptr<Ad> item) = 0;
};

}  // namespace Ovra
