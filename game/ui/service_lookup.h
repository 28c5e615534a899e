#pragma once
// Resolving a service from a screen. Most screens take the registered service or its null object
// (Ovra::ServiceOrNull, for the interfaces whose null objects this header brings in), so a screen shown
// in a development program or a test without that service runs the same calls and a missing sound
// service costs the sound, not the screen. TryResolve answers null instead, for the few screens whose
// behaviour must change when the service is absent.
#include <memory>

#include "framework/analytics/null_analytics_manager.h"
#include "framework/audio/null_audio_manager.h"
#include "framework/null_service.h"
#include "framework/sdk/null_log_manager.h"
#include "framework/service_locator.h"
#include "game/services/null_booster_manager.h"
#include "game/services/null_chest_manager.h"
#include "game/services/null_skin_manager.h"
#include "game/services/null_store_manager.h"
#include "game/services/null_tutorial_manager.h"
#include "game/services/unavailable_ads_manager.h"

namespace Ruskel {

template <Ovra::NamedService T>
std::shared_ptr<T> TryResolve() {
    return Ovra::ServiceLocator::TryResolve<T>();
}

}  // namespace Ruskel
