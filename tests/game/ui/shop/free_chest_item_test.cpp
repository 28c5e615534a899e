#include "game/ui/shop/free_chest_item.h"

#include <gtest/gtest.h>

#include "framework/service_locator.h"
#include "game/services/chest_manager.h"
#include "tests/game/ui/game_rig.h"

namespace Ruskel {
namespace {

TEST(FreeChestItem, CountsDownToTheNextFreeChestEverySecond) {
    Testing::GameRig rig;
    ASSERT_TRUE(rig.StartGame(0));
    auto chests = Ovra::ServiceLocator::Resolve<IChestManager>();
    const char* text = "Canvas/FreeChest/Remaining";
    chests->ReceiveFreeChest();
    const std::int64_t left = chests->GetRemainingTimeFreeChest();
    chests->UpdateFreeChestTime(3605 - left);
    rig.Harness().Advance(1.05);
    EXPECT_EQ(rig.Harness().Text(text), "Next in 01:00:05");
    chests->UpdateFreeChestTime(65 - chests->GetRemainingTimeFreeChest());
    rig.Harness().Advance(1.0);
    EXPECT_EQ(rig.Harness().Text(text), "Next in 01:05");
    chests->UpdateFreeChestTime(-chests->GetRemainingTimeFreeChest());
    rig.Harness().Advance(1.0);
    EXPECT_EQ(rig.Harness().Text(text), "Available Now");
}

}  // namespace
}  // namespace Ruskel
