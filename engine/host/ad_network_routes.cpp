/*
 * Registers the routes of all four simulated networks on one router, sharing one ad model.
 */
#include "engine/host/ad_network_routes.h"

namespace Engine {

void AddAdNetworkRoutes(HostRouter& router, SimulatedAds& ads) {
    AddAdMobRoutes(router, ads);
    AddFacebookAdsRoutes(router, ads);
    AddIronSourceRoutes(router, ads);
    AddHostAdsRoutes(router, ads);
}

}  // namespace Engine
