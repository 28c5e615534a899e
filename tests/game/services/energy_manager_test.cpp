#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "game/services/config_node.h"
#include "game/services/default_energy_manager.h"
#include "game/services/energy_config.h"
#include "tests/game/services/meta_services_rig.h"

namespace Ruskel {
namespace {

using Testing::kT0;
using Testing::MetaServices;

std::string EnergyText(std::int64_t energy, std::int64_t lastTime) {
    return R"({"energy":)" + std::to_string(energy) + R"(,"lastTime":)" + std::to_string(lastTime) + "}";
}

struct Rig : MetaServices {
    explicit Rig(std::optional<std::string> stored = std::nullopt, const std::string& path = ":memory:")
        : MetaServices(path) {
        if (stored) data->Store().Set(EnergyData::Key, *stored);
        EXPECT_TRUE(Testing::Ready(energy->Initialize()));
        energy->AddObserver({.OnEnergyChanged = [this] { ++changes; }});
    }
    std::int64_t D() const { return energy->GetConfig().duration; }
    int changes = 0;
};

TEST(EnergyManager, FirstRunIsFullAndTheStartCheckWritesTheRecord) {
    Rig rig;
    EXPECT_EQ(rig.energy->GetEnergy(), 1);
    EXPECT_EQ(rig.energy->GetMaxEnergy(), 1);
    EXPECT_EQ(rig.energy->GetRemainingTime(), 0);
    EXPECT_EQ(rig.Stored("energy_manager"), std::nullopt);
    rig.energy->CheckRefillWhenStart();
    EXPECT_EQ(rig.Stored("energy_manager"), EnergyText(1, kT0));
    EXPECT_EQ(rig.changes, 1);
}

// The stored record before and after one operation at kT0 (duration D from the packaged configuration).
struct Step {
    const char* name;
    // The stored energy, and its lastTime as kT0 + halfPeriodsBefore * D / 2.
    int energy;
    std::int64_t halfPeriodsBefore;
    enum Operation { CheckRefill, AddMinusOne, AddFive, RefillFull } operation;
    int energyAfter;
    std::int64_t halfPeriodsAfter;
    std::int64_t remainingAfter;  // in half periods; -1 means 0 because full
    friend void PrintTo(const Step& c, std::ostream* os) { *os << c.name; }
};

class EnergyOperations : public ::testing::TestWithParam<Step> {};

TEST_P(EnergyOperations, StoreTheRecordRightAfterTheChange) {
    const Step& s = GetParam();
    const std::int64_t d = Rig().D();
    ASSERT_EQ(d % 2, 0);
    const auto at = [&](std::int64_t halves) { return kT0 + halves * d / 2; };
    Rig rig(EnergyText(s.energy, at(s.halfPeriodsBefore)));
    switch (s.operation) {
    case Step::CheckRefill: rig.energy->CheckRefillWhenStart(); break;
    case Step::AddMinusOne: rig.energy->AddEnergy(-1); break;
    case Step::AddFive: rig.energy->AddEnergy(5); break;
    case Step::RefillFull: rig.energy->RefillFullEnergy(); break;
    }
    EXPECT_EQ(rig.Stored("energy_manager"), EnergyText(s.energyAfter, at(s.halfPeriodsAfter)));
    EXPECT_EQ(rig.energy->GetEnergy(), s.energyAfter);
    EXPECT_EQ(rig.energy->GetRemainingTime(), s.remainingAfter < 0 ? 0 : s.remainingAfter * d / 2);
    EXPECT_EQ(rig.changes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnergyOperations,
    ::testing::Values(
        // 2.5 periods since the period started: two units counted, the start moves on by two periods.
        Step{"two_and_a_half_periods", 0, -5, Step::CheckRefill, 1, -1, -1},
        // Exactly one period: the remaining time is 0, not below it, so nothing is counted yet.
        Step{"exactly_one_period", 0, -2, Step::CheckRefill, 0, -2, 0},
        Step{"half_a_period", 0, -1, Step::CheckRefill, 0, -1, 1},
        // Far below zero: the cap keeps the energy at 1.
        Step{"many_periods_from_below_zero", -3, -41, Step::CheckRefill, 1, -1, -1},
        Step{"two_periods_from_below_zero", -3, -5, Step::CheckRefill, -1, -1, 1},
        // Leaving full starts a period now.
        Step{"spend_at_full", 1, -10, Step::AddMinusOne, 0, 0, 2},
        Step{"grant_caps_at_one", 0, -1, Step::AddFive, 1, -1, -1},
        Step{"refill", 0, -1, Step::RefillFull, 1, 0, -1}),
    [](const ::testing::TestParamInfo<Step>& info) { return std::string(info.param.name); });

// The start check moves the period start on one period at a time while a unit is overdue; the service
// counts in one step. Both must agree everywhere.
TEST(EnergyManager, TheClosedFormRefillMatchesTheStepwiseCount) {
    const std::int64_t d = Rig().D();
    const std::vector<std::int64_t> elapsed = {0, 1, d - 1, d, d + 1, 2 * d - 1, 2 * d, 2 * d + 1, 7 * d + 3, 1000 * d};
    for (const int energy : {0, -2, -5}) {
        for (const std::int64_t e : elapsed) {
            // The loop as it was written.
            std::int64_t lastTime = kT0 - e;
            std::int64_t k = 0;
            while (d + lastTime - kT0 < 0) {
                lastTime += d;
                ++k;
            }
            const std::int64_t expected = std::min<std::int64_t>(1, energy + k);

            Rig rig(EnergyText(energy, kT0 - e));
            rig.energy->CheckRefillWhenStart();
            EXPECT_EQ(rig.Stored("energy_manager"), EnergyText(expected, lastTime))
                << "energy " << energy << " elapsed " << e;
        }
    }
}

// A period that starts in the future (the clock was set back) stays as stored: the unit waits for it, and
// putting the clock right restores the schedule, so back and forth never gives energy early.
TEST(EnergyManager, SettingTheClockBackAndForthNeverGivesEnergyEarly) {
    for (const std::int64_t back : {Testing::kHour, Testing::kDay, 10 * 365 * Testing::kDay}) {
        SCOPED_TRACE(back);
        Testing::TempDir dir;
        const std::string path = dir.File("prefs.db");
        std::int64_t duration = 0;
        {
            Rig spent(std::nullopt, path);
            spent.energy->AddEnergy(-1);
            duration = spent.D();
        }
        const struct {
            std::int64_t now;
            int energy;
            std::int64_t remaining;
        } steps[] = {
            {kT0 - back, 0, duration + back},  // set back: only later
            {kT0 + duration - 10, 0, 10},      // put right: as scheduled
            {kT0 + duration + 1, 1, 0},
        };
        for (const auto& step : steps) {
            Rig rig(std::nullopt, path);
            rig.clock->seconds = step.now;
            rig.energy->CheckRefillWhenStart();
            EXPECT_EQ(rig.energy->GetEnergy(), step.energy) << step.now;
            EXPECT_EQ(rig.energy->GetRemainingTime(), step.remaining) << step.now;
            if (step.energy == 0) {
                EXPECT_EQ(rig.Stored("energy_manager"), EnergyText(0, kT0));
            }
        }
    }
}

TEST(EnergyManager, SecondsBeyond2038AreStoredAsTheirDigits) {
    const std::int64_t later = 4'102'444'800;  // 2100-01-01
    MetaServices services(":memory:", later);
    ASSERT_TRUE(Testing::Ready(services.energy->Initialize()));
    services.energy->AddEnergy(-1);
    EXPECT_EQ(services.Stored("energy_manager"), EnergyText(0, later));
    services.clock->seconds = later + services.energy->GetConfig().duration - 5;
    EXPECT_EQ(services.energy->GetRemainingTime(), 5);
}

// A stored period start at the far end of the range (a clock that once read a date centuries ahead, or
// an edited file): the unit waits for that time, however far off; the remaining time is never read as
// due or overdue by running past the end of the range.
TEST(EnergyManager, APeriodStartAtTheEndOfTheRangeIsNeverDue) {
    constexpr std::int64_t kLast = std::numeric_limits<std::int64_t>::max();
    for (const std::int64_t lastTime : {kLast, kLast - 1000}) {
        SCOPED_TRACE(lastTime);
        Rig rig(EnergyText(0, lastTime));
        EXPECT_EQ(rig.energy->GetRemainingTime(), lastTime - kT0 + rig.D());
        rig.energy->CheckRefillWhenStart();
        EXPECT_EQ(rig.energy->GetEnergy(), 0);
        EXPECT_EQ(rig.Stored("energy_manager"), EnergyText(0, lastTime));
    }
}

TEST(EnergyManager, AnEnergyAboveTheMaximumReadsAsFull) {
    Rig rig(EnergyText(7, kT0 - 100));
    EXPECT_EQ(rig.energy->GetEnergy(), 1);
    EXPECT_EQ(rig.energy->GetRemainingTime(), 0);
}

TEST(EnergyManager, AnUnreadableRecordIsKeptAsideAndReadAsTheDefault) {
    Engine::LogCapture log;
    Rig rig(std::string("{energy:0"));
    EXPECT_EQ(rig.energy->GetEnergy(), 1);
    EXPECT_EQ(rig.Stored("energy_manager.corrupt"), "{energy:0");
    EXPECT_TRUE(log.Contains("energy_manager"));
    rig.energy->CheckRefillWhenStart();
    EXPECT_EQ(rig.Stored("energy_manager"), EnergyText(1, kT0));
}

TEST(EnergyManager, AFieldOfTheWrongTypeKeepsItsDefaultAndTheRestIsKept) {
    Engine::LogCapture log;
    Rig rig(std::string(R"({"energy":"none","lastTime":1699999000})"));
    EXPECT_EQ(rig.energy->GetEnergy(), 1);
    rig.energy->AddEnergy(-1);
    EXPECT_EQ(rig.Stored("energy_manager"), EnergyText(0, kT0));
    Rig second(std::string(R"({"energy":0,"lastTime":1.5})"));
    // lastTime keeps its default: the time of the read.
    EXPECT_EQ(second.energy->GetRemainingTime(), second.D());
    EXPECT_TRUE(log.Contains("lastTime"));
}

TEST(EnergyManager, RequiredEnergyAndPriceComeFromTheConfiguration) {
    Rig rig;
    for (const int level : {0, 1, 26, 1000}) EXPECT_EQ(rig.energy->GetRequiredEnergy(level), rig.energy->GetConfig().requiredEnergy);
    EXPECT_EQ(rig.energy->GetPriceFullEnergy(), rig.energy->GetConfig().priceFullEnergy);
}

TEST(EnergyManager, SurvivesARestartThroughARealFile) {
    Testing::TempDir dir;
    const std::string path = dir.File("prefs.db");
    std::int64_t d = 0;
    {
        MetaServices services(path);
        ASSERT_TRUE(Testing::Ready(services.energy->Initialize()));
        services.energy->CheckRefillWhenStart();
        services.energy->AddEnergy(-1);
        d = services.energy->GetConfig().duration;
    }
    {
        MetaServices services(path, kT0 + d / 2);
        ASSERT_TRUE(Testing::Ready(services.energy->Initialize()));
        services.energy->CheckRefillWhenStart();
        EXPECT_EQ(services.energy->GetEnergy(), 0);
        EXPECT_EQ(services.energy->GetRemainingTime(), d - d / 2);
    }
    MetaServices services(path, kT0 + d + 1);
    ASSERT_TRUE(Testing::Ready(services.energy->Initialize()));
    services.energy->CheckRefillWhenStart();
    EXPECT_EQ(services.energy->GetEnergy(), 1);
    // The start moved on by the one period that ended.
    EXPECT_EQ(services.Stored("energy_manager"), EnergyText(1, kT0 + d));
}

struct BadConfig {
    const char* text;
    const char* complaint;
    friend void PrintTo(const BadConfig& c, std::ostream* os) { *os << c.text; }
};

class EnergyConfigErrors : public ::testing::TestWithParam<BadConfig> {};

TEST_P(EnergyConfigErrors, NameTheFileAndTheField) {
    try {
        ParseEnergyConfig(GetParam().text, "Configs/energy_manager");
        FAIL() << "accepted " << GetParam().text;
    } catch (const ConfigError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Configs/energy_manager: ", 0), 0u) << error.what();
        EXPECT_NE(std::string(error.what()).find(GetParam().complaint), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnergyConfigErrors,
    ::testing::Values(
        BadConfig{R"({"maxEnergy":1,"duration":0,"requiredEnergy":1,"priceFullEnergy":100})", "duration"},
        BadConfig{R"({"maxEnergy":1,"duration":-60,"requiredEnergy":1,"priceFullEnergy":100})", "duration"},
        BadConfig{R"({"maxEnergy":1,"duration":1.5,"requiredEnergy":1,"priceFullEnergy":100})", "duration"},
        BadConfig{R"({"maxEnergy":1,"requiredEnergy":1,"priceFullEnergy":100})", "duration is missing"},
        BadConfig{R"({"maxEnergy":0,"duration":60,"requiredEnergy":1,"priceFullEnergy":100})", "maxEnergy"},
        BadConfig{R"({"maxEnergy":1,"duration":60,"requiredEnergy":-1,"priceFullEnergy":100})", "requiredEnergy"},
        BadConfig{R"({"maxEnergy":1,"duration":60,"requiredEnergy":1,"priceFullEnergy":"100"})", "priceFullEnergy"},
        BadConfig{R"([1])", "must be an object"}));

TEST(EnergyManager, AZeroPeriodStopsTheStartUp) {
    // The services read the packaged tables they take from the remote configuration before the root moves.
    auto services = std::make_unique<MetaServices>();
    Testing::ConfigRoot root(std::map<std::string, std::string>{
        {"energy_manager", R"({"maxEnergy":1,"duration":0,"requiredEnergy":1,"priceFullEnergy":1})"}});
    const Engine::Task<bool> start = services->energy->Initialize();
    ASSERT_TRUE(start.IsFaulted());
    EXPECT_THROW(start.Result(), ConfigError);
}

}  // namespace
}  // namespace Ruskel
