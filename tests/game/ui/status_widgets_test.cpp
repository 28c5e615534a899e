/*
 * Checks four small status widgets, a coin counter, an energy display, a star row and a row of
 * progress dots, against fake services and simulated time. A test sets up the fake store or energy
 * service, creates the widget from its template under the rig's canvas, then moves the clock
 * forward and reads back text, sprites or child objects. The coin counter is driven by balance
 * changes it observes, while the energy display polls, so the energy tests must let a full second
 * pass before a new value shows. The star and dot widgets take their values through direct calls
 * and are checked without advancing time.
 */
#include <gtest/gtest.h>

#include "engine/tween/tween_runner.h"
#include "game/ui/widgets/dot_progress_bar.h"
#include "game/ui/widgets/energy_bar.h"
#include "game/ui/widgets/gold_bar.h"
#include "game/ui/widgets/star_layer.h"
#include "game/ui/ui_templates.h"
#include "tests/game/ui/screen_rig.h"

namespace Ruskel {
namespace {

using Testing::ScreenRig;

class StatusWidgets : public ::testing::Test {
protected:
    // Templates are registered before a test body runs, because Make instantiates widgets by
    // template path.
    StatusWidgets() { RegisterUiTemplates(); }
    ScreenRig rig{{.drawEveryFrame = false}};
    Engine::Testing::ScreenHarness& h = rig.harness;

    template <class T>
    T* Make(const char* path) {
        return Engine::Ui::Instantiate<T>(path, &rig.canvasObject);
    }
};

TEST_F(StatusWidgets, GoldBarStartsAtTheBalanceAndIgnoresOtherItems) {
    // The balance is written straight into the map before the bar exists, so the 120 must come
    // from the bar's own read at creation and not from a change notice.
    rig.services.store->balances["coin"] = 120;
    GoldBar* bar = Make<GoldBar>(GoldBar::kTemplatePath);
    EXPECT_EQ(bar->Amount(), 120);
    EXPECT_EQ(h.Text("Canvas/GoldBar/Amount"), "120");
    rig.services.store->AddBalance("remove_ads", 1);
    // 1.2 seconds outlasts the one-second count, so a count wrongly started by the other item
    // would have reached the text by now.
    h.Advance(1.2);
    EXPECT_EQ(h.Text("Canvas/GoldBar/Amount"), "120");
    EXPECT_FALSE(bar->IsAnimating());
}

TEST_F(StatusWidgets, GoldBarCountsTowardsEachNewBalanceRestartingFromWhereItStands) {
    rig.services.store->balances["coin"] = 0;
    GoldBar* bar = Make<GoldBar>(GoldBar::kTemplatePath);
    rig.services.store->AddBalance("coin", 100);
    h.Advance(0.5);
    int halfway = bar->Amount();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 100);
    rig.services.store->AddBalance("coin", 100);  // now 200
    h.Advance(0.5);
    // The second change arrives mid-count. The count must go on from the number on show, so the
    // amount may not fall below the earlier reading even though the target has moved from 100 to
    // 200.
    EXPECT_GE(bar->Amount(), halfway);
    EXPECT_LT(bar->Amount(), 200);
    h.Advance(0.55);  // one second after the second change
    EXPECT_EQ(bar->Amount(), 200);
    EXPECT_EQ(h.Text("Canvas/GoldBar/Amount"), "200");
}

TEST_F(StatusWidgets, DestroyingTheGoldBarMidCountLeavesNothingBehind) {
    GoldBar* bar = Make<GoldBar>(GoldBar::kTemplatePath);
    // Proves the bar did subscribe; without this the zero after destruction would prove nothing.
    EXPECT_EQ(rig.services.store->ObserverCount(), 1);
    rig.services.store->AddBalance("coin", 50);
    h.Frame();
    EXPECT_TRUE(bar->IsAnimating());
    Engine::Object::Destroy(&bar->GetObject());
    // The checks wait one frame after Destroy, so the bar's clean-up has had a frame to run.
    h.Frame();
    EXPECT_EQ(rig.services.store->ObserverCount(), 0);
    EXPECT_EQ(Engine::TweenRunner::Default().ActiveCount(), 0u);
    rig.services.store->AddBalance("coin", 50);  // nothing listens any more
    h.Advance(1);
}

TEST_F(StatusWidgets, GoldBarPlusPlaysTap) {
    GoldBar* bar = Make<GoldBar>(GoldBar::kTemplatePath);
    int pressed = 0;
    bar->PlusPressedCallback = [&] { ++pressed; };
    EXPECT_TRUE(h.Tap("Canvas/GoldBar/Plus"));
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(rig.services.audio->Count(Audio::Tap), 1);
}

TEST_F(StatusWidgets, EnergyBarShowsMaxOrTheTimeToTheNextUnitAndPollsEverySecond) {
    rig.services.energy->energy = 1;
    rig.services.energy->remaining = 0;
    Make<EnergyBar>(EnergyBar::kTemplatePath);
    EXPECT_EQ(h.Text("Canvas/EnergyBar/Energy"), "1");
    EXPECT_EQ(h.Text("Canvas/EnergyBar/Time"), "MAX");
    rig.services.energy->energy = 0;
    rig.services.energy->remaining = 65;
    // 0.9 seconds is just short of the first poll; the further 0.15 brings the total to 1.05 and
    // past it. The 65 seconds left are then shown as one minute and five seconds.
    h.Advance(0.9);
    EXPECT_EQ(h.Text("Canvas/EnergyBar/Time"), "MAX");  // not polled yet
    h.Advance(0.15);
    EXPECT_EQ(h.Text("Canvas/EnergyBar/Energy"), "0");
    EXPECT_EQ(h.Text("Canvas/EnergyBar/Time"), "Next In\n01:05");
    int reads = rig.services.energy->reads;
    // The clock goes from 1.05 to 4.05 seconds, which crosses the polls at 2, 3 and 4, hence three
    // more reads.
    h.Advance(3);
    EXPECT_EQ(rig.services.energy->reads, reads + 3);
}

TEST_F(StatusWidgets, EnergyBarWithoutATimeTextShowsOnlyTheCount) {
    EnergyBar* bar = Make<EnergyBar>(EnergyBar::kTemplatePath);
    // The text is removed after creation, so the poll at one second is the first to meet the null
    // pointer and must still update the count.
    bar->remainingTime = nullptr;
    rig.services.energy->energy = 0;
    h.Advance(1.05);
    EXPECT_EQ(h.Text("Canvas/EnergyBar/Energy"), "0");
}

TEST_F(StatusWidgets, StarLayerLightsTheFirstStars) {
    StarLayer* stars = Make<StarLayer>(StarLayer::kTemplatePath);
    auto lit = [&] {
        int n = 0;
        for (auto& image : stars->starImages_) n += image->GetSprite() == stars->enabledStarSprite_ ? 1 : 0;
        return n;
    };
    EXPECT_EQ(lit(), 0);
    stars->SetStars(2);
    EXPECT_EQ(lit(), 2);
    EXPECT_TRUE(stars->starImages_[0]->GetSprite() == stars->enabledStarSprite_);
    EXPECT_TRUE(stars->starImages_[2]->GetSprite() == stars->disabledStarSprite_);
    // The blank sprite is a marker: if SetStars rewrote the images for an unchanged count, it
    // would be replaced and the next check would fail.
    stars->starImages_[0]->SetSprite({});  // setting 2 again changes nothing
    stars->SetStars(2);
    EXPECT_FALSE(stars->starImages_[0]->GetSprite().IsValid());
    // Counts outside the row are clamped: 7 lights the three stars there are, and -1 lights none.
    stars->SetStars(7);
    EXPECT_EQ(lit(), 3);
    stars->SetStars(-1);
    EXPECT_EQ(lit(), 0);
}

TEST_F(StatusWidgets, DotProgressBarMakesDotsOnceAndHidesThoseBeyondTheMaximum) {
    DotProgressBar* bar = Make<DotProgressBar>(DotProgressBar::kTemplatePath);
    bar->SetProgress(2, 5);
    ASSERT_EQ(bar->DotCount(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(bar->Dot(i)->ActiveSelf());
        EXPECT_EQ(bar->Dot(i)->GetComponent<Engine::UiImage>()->GetSprite() == bar->highlighed, i < 2) << i;
    }
    Engine::Object* first = bar->Dot(0);
    // Going from 5 to 3 keeps all five dots and switches off numbers 3 and 4. The pointer taken
    // above shows that dot 0 is reused and not rebuilt.
    bar->SetProgress(1, 3);
    EXPECT_EQ(bar->DotCount(), 5u);
    EXPECT_EQ(bar->Dot(0), first);
    EXPECT_TRUE(bar->Dot(0)->GetComponent<Engine::UiImage>()->GetSprite() == bar->highlighed);
    EXPECT_TRUE(bar->Dot(1)->GetComponent<Engine::UiImage>()->GetSprite() == bar->normal);
    EXPECT_TRUE(bar->Dot(2)->ActiveSelf());
    EXPECT_FALSE(bar->Dot(3)->ActiveSelf());
    EXPECT_FALSE(bar->Dot(4)->ActiveSelf());
}

}  // namespace
}  // namespace Ruskel
