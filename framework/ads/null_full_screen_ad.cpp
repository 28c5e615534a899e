/*
 * Simulates shows by waiting, drawing an index and looking it up in a fixed table, whose size is
 * also the exclusive bound of the draw.
 */
#include "framework/ads/null_full_screen_ad.h"

#include <array>

#include "engine/tasks/delay.h"

namespace Ovra {
namespace {

// The position is the draw: 1 and 5 both give Canceled, which doubles its chance.
constexpr std::array<AdResult, 8> kDraws{AdResult::Failed,         AdResult::Canceled,      AdResult::Completed,
                                         AdResult::NotInitialized, AdResult::NotConfigured, AdResult::Canceled,
                                         AdResult::NoInternet,     AdResult::NotLoaded};

Engine::Task<AdResult> SimulateShow(std::shared_ptr<IRandomSource> random) {
    co_await Engine::Delay(NullAd::kDelayMs);
    co_return NullFullScreenAd::ResultOfDraw(random->NextInt(0, static_cast<int>(kDraws.size())));
}

}  // namespace

AdResult NullFullScreenAd::ResultOfDraw(int draw) {
    // A draw outside the table gives Failed instead of reading past its end.
    if (draw < 0 || draw >= static_cast<int>(kDraws.size())) return AdResult::Failed;
    return kDraws[static_cast<std::size_t>(draw)];
}

Engine::Task<AdResult> NullFullScreenAd::Show() { return SimulateShow(Random()); }

}  // namespace Ovra
